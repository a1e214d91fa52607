#pragma once
// Call record of the alignment, deghosting, exposure-matching and block-transform functions:
// each call is noted by name, and a test may script the result a call returns, so that the
// series can be tested without real pictures. Safe from several job threads at once.

#include <functional>
#include <string>
#include <vector>

// Notes a call and returns the scripted result for it, or defaultResult without a script (or when
// the script answers defaultResult itself).
int MP_StandInCall(const char* name, int defaultResult);
// The names noted since the last reset, in call order.
std::vector<std::string> MP_StandInCalls();
// How often name was called since the last reset.
int MP_StandInCallCount(const char* name);
// script(name, n) gives the result of the n-th call (from 0) of that name since the reset.
void MP_StandInSetScript(std::function<int(const std::string& name, int n, int defaultResult)> script);
// Forgets the calls and the script.
void MP_StandInReset();
