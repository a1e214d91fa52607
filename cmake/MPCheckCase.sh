# A case whose suite ran in one process: shows the result that process left for it.
# Usage: MPCheckCase.sh <result file> <the suite's test>
# Shell builtins only: a run starts this once per case, and each further process costs more than
# the check itself.
f=$1
if [ ! -s "$f" ]
then
  echo "No result of this run: the process of the suite did not reach this case, or the test $2 did not run."
  exit 1
fi
s=
while IFS= read -r line || [ -n "$line" ]
do
  [ -z "$s" ] && s=$line
  printf '%s\n' "$line"
done < "$f"
# A result counts once: a later run that leaves the suite's test out must not show this one again
# (the suite's process clears the folder when it starts).
: > "$f"
case "$s" in
PASSED) exit 0 ;;
SKIPPED) exit 77 ;;
STARTED) echo "The process of the suite ended inside this case (see the test $2)." ;;
esac
exit 1
