#pragma once
// Reads image files in the decoder program "tavrel-decode" instead of in this process: a file
// that crashes or hangs FreeImage then costs only the decoder, which is killed, and the file counts
// as unreadable. Every read of a user's image goes through here (IShellServices::fiLoad).

#include "decode/DecodeImage.h"

#include <QtCore/QString>
#include <cstdint>

struct FIBITMAP;

// How one decode ended. NotAFile (missing, a folder, a FIFO, a device) is refused before any
// decoder is asked; TooLarge when the header claims more pixels than DecoderPixelLimit().
enum class EDecodeOutcome { Read, Unreadable, Crashed, TimedOut, NoDecoder, BadReply, NotAFile, TooLarge };

// FreeImage_Load(format, path, flags), out of process; the bitmap is the caller's, to be freed with
// FreeImage_Unload (a large picture's pixels stay where the decoder put them until then). A decoder that
// answered is kept for the next file, so a run of files pays for one start. A format
// below zero is found by the decoder from the signature, then from the name. Null when the file
// is unreadable, the decoder crashed, hung past its time limit or gave a damaged reply. Safe on
// any thread; several decodes may run at once.
FIBITMAP *DecodeOutOfProcess(const QString &path, int format, int flags, EDecodeOutcome *outcome = nullptr);

// What the file's header says, read by a decoder (FreeImage runs on no user's file in this
// process): its signature's format, the format it is read with (signature, else name) and its
// size. The format is -1 unless the outcome is Read.
SImageProbe ProbeOutOfProcess(const QString &path, EDecodeOutcome *outcome = nullptr);

// Ends the decoders kept waiting for the next file (each loader run's files share one decoder per
// thread; a decoder that failed is never reused).
void ReleaseIdleDecoders();

// The decoder's time limit for a file of the given size.
int64_t DecodeTimeLimitMs(int64_t fileBytes);

// The largest picture this program holds, in pixels: what fits the machine's memory at the bytes
// an exposure needs per pixel, and never more than an int counts. Larger headers are refused.
uint64_t DecoderPixelLimit();
// Each decoder's address-space limit: the machine's memory shared by the decoders that run at
// once (one per core), never below what a large camera file needs.
uint64_t DecoderMemoryLimitBytes();

// The decoder program: beside the application, else the one of the build tree, else on PATH.
QString DecoderProgramPath();

// Tests only: how many decoded bitmaps still hold the block their decoder wrote them in.
int HeldDecoderBlocksForTesting();

// Tests only: another decoder program (empty: the usual one) and base time limit (0: the usual).
void SetDecoderForTesting(const QString &program, int baseLimitMs);
// Tests only: other memory and pixel limits for decoders started from now on (0: the usual).
void SetDecoderLimitsForTesting(uint64_t memoryBytes, uint64_t maxPixels);
