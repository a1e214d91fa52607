# A case whose suite ran in one process: shows the result that process left for it.
# Usage: MPCheckCase.sh <result file> <the suite's test>
f=$1
if [ ! -f "$f" ]
then
  echo "No result: the process of the suite did not reach this case (see the test $2)."
  exit 1
fi
cat "$f"
read s < "$f"
case "$s" in
PASSED) exit 0 ;;
SKIPPED) exit 77 ;;
STARTED) echo "The process of the suite ended inside this case (see the test $2)." ;;
esac
exit 1
