#pragma once
// Environment switches through which process tests drive the real program:
//   TAVREL_TEST_ANSWERS  answers for boxes and dialogs, ";"-separated (see gui/ModalAnswers.h);
//                        a progress window left open by an error prints its log to standard output
//                        as "Progress window: <title>: <log lines joined by " | ">" and continues
//   TAVREL_TEST_QUIT_MS  the window's exit action runs that long after the event loop started
//   TAVREL_TEST_SHOW_MS  replaces the splash screen's display time
//   TAVREL_TEST_LOG_TITLE  every window title goes to standard output as "Window title: ..."
//   TAVREL_TEST_TRIGGER  menu entries, by their shown text and ";"-separated, triggered in order once
//                        the window is shown; the quit of TAVREL_TEST_QUIT_MS waits for them
//   TAVREL_TEST_SHOWN_IMAGE  after those triggers the central view's picture is written there (PNG)

class HDRMainWindow;

void MP_InstallTestSeams();
int MP_TestShowDelayMs(int normalMs);
void MP_ArmTestQuit(HDRMainWindow *window);
void MP_ArmTestTitleLog(HDRMainWindow *window);
void MP_ArmTestTriggers(HDRMainWindow *window);
// How long the OpenCL probe may run.
int MP_OpenCLCheckTimeoutMs();
