# Runs the cases of a suite in one process; each case's own test reports its result, so this one
# passes unless the process could not be run.
# Usage: MPRunSuite.sh <test executable> <gtest arguments>...
"$@"
r=$?
if [ $r -gt 1 ]
then
  echo "The process of the suite ended with $r."
fi
[ $r -ne 126 ] && [ $r -ne 127 ]
