#include "gui/OutOfProcessDecode.h"

#include "decode/DecodedBitmap.h"
#include "platform/Platform.h"

#include <FreeImage.h>
#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMutex>
#include <QtCore/QStandardPaths>
#include <QtCore/QThread>
#include <cerrno>
#include <dlfcn.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

extern char **environ;

namespace {

// 15 s, plus 1 s for every 10 MB of file: big TIFFs and RAWs take long to read, a hang does not end.
constexpr int64_t kBaseLimitMs = 15000;
constexpr int64_t kBytesPerExtraSecond = int64_t(10) * 1000 * 1000;

// The fd the decoder writes its reply and the pixels to, and the one of the shared pixel block.
constexpr int kReplyFd = 3;
constexpr int kSharedFd = 4;
// The reply's pixel place when the pixels follow in the pipe.
constexpr uint64_t kPixelsInPipe = ~uint64_t(0);

// Bytes an exposure holds per pixel while it loads: the decoded picture (up to 48 bits), its
// 16-bit copy, the weight and ghost maps.
constexpr uint64_t kHeldBytesPerPixel = 16;
// A camera file of 100 megapixels takes LibRaw about 2.2 GB; the libraries' own mappings come on top.
constexpr uint64_t kMinDecoderMemory = uint64_t(4) << 30;

QMutex g_TestingMutex;
QString g_TestingProgram;
int64_t g_TestingBaseLimitMs = 0;
uint64_t g_TestingMemoryBytes = 0;
uint64_t g_TestingMaxPixels = 0;

uint64_t machineMemoryBytes()
{
    const Platform::MemoryStatus memory = Platform::QueryMemory();
    return memory.ok && memory.totalBytes > 0 ? memory.totalBytes : uint64_t(8) << 30;
}

class CFd {
public:
    explicit CFd(int fd = -1) : m_fd(fd) {}
    CFd(const CFd &) = delete;
    CFd &operator=(const CFd &) = delete;
    ~CFd() { reset(); }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    int get() const { return m_fd; }
    int release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};

// The fds handed to the decoder are first moved above the ones it gets them at, so no dup2 of the
// child overwrites another of them, and every one is close-on-exec for other children.
int highFd(int fd)
{
    if (fd < 0)
        return fd;
    const int high = ::fcntl(fd, F_DUPFD_CLOEXEC, 10);
    ::close(fd);
    return high;
}

// Asks for huge pages under the pixels about to be copied in (whole pages inside the block only).
void adviseHugePages(void *bits, uint64_t bytes)
{
    constexpr uintptr_t kHuge = uintptr_t(2) << 20;
    if (bytes < 2 * kHuge)
        return;
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(bits) + kHuge - 1) & ~(kHuge - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(bits) + uintptr_t(bytes)) & ~(kHuge - 1);
    if (end > begin)
        ::madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
}

int64_t nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void setOutcome(EDecodeOutcome *out, EDecodeOutcome v)
{
    if (out)
        *out = v;
}

} // namespace

int64_t DecodeTimeLimitMs(int64_t fileBytes)
{
    int64_t base = kBaseLimitMs;
    {
        const QMutexLocker lock(&g_TestingMutex);
        if (g_TestingBaseLimitMs > 0)
            base = g_TestingBaseLimitMs;
    }
    return base + std::max<int64_t>(0, fileBytes) / kBytesPerExtraSecond * 1000;
}

uint64_t DecoderPixelLimit()
{
    {
        const QMutexLocker lock(&g_TestingMutex);
        if (g_TestingMaxPixels > 0)
            return g_TestingMaxPixels;
    }
    return std::min<uint64_t>(machineMemoryBytes() / kHeldBytesPerPixel, uint64_t(INT32_MAX));
}

uint64_t DecoderMemoryLimitBytes()
{
    {
        const QMutexLocker lock(&g_TestingMutex);
        if (g_TestingMemoryBytes > 0)
            return g_TestingMemoryBytes;
    }
    const uint64_t decoders = uint64_t(std::max(1, QThread::idealThreadCount()));
    return std::max(kMinDecoderMemory, machineMemoryBytes() / 4 * 3 / decoders);
}

void SetDecoderLimitsForTesting(uint64_t memoryBytes, uint64_t maxPixels)
{
    {
        const QMutexLocker lock(&g_TestingMutex);
        g_TestingMemoryBytes = memoryBytes;
        g_TestingMaxPixels = maxPixels;
    }
    ReleaseIdleDecoders();
}

void SetDecoderForTesting(const QString &program, int baseLimitMs)
{
    {
        const QMutexLocker lock(&g_TestingMutex);
        g_TestingProgram = program;
        g_TestingBaseLimitMs = baseLimitMs;
    }
    ReleaseIdleDecoders();
}

QString DecoderProgramPath()
{
    {
        const QMutexLocker lock(&g_TestingMutex);
        if (!g_TestingProgram.isEmpty())
            return g_TestingProgram;
    }
    static const QString found = [] {
        if (QCoreApplication::instance()) {
            const QString local = QCoreApplication::applicationDirPath() + QStringLiteral("/tavrel-decode");
            if (QFileInfo(local).isExecutable())
                return local;
        }
#ifdef MP_DECODER_BUILD_PATH
        const QString built = QStringLiteral(MP_DECODER_BUILD_PATH);
        if (QFileInfo(built).isExecutable())
            return built;
#endif
        return QStandardPaths::findExecutable(QStringLiteral("tavrel-decode"));
    }();
    return found;
}

namespace {

enum class ERead { Complete, EndOfFile, TimedOut, Failed };

// Reads exactly n bytes before the deadline; the decoder's pipe is the only input.
ERead readExact(int fd, uint8_t *p, uint64_t n, int64_t deadline)
{
    uint64_t at = 0;
    while (at < n) {
        const int64_t left = deadline - nowMs();
        if (left <= 0)
            return ERead::TimedOut;
        pollfd pfd{fd, POLLIN, 0};
        const int ready = ::poll(&pfd, 1, int(std::min<int64_t>(left, 1000000)));
        if (ready < 0 && errno != EINTR)
            return ERead::Failed;
        if (ready <= 0)
            continue;
        const ssize_t r = ::read(fd, p + at, size_t(std::min<uint64_t>(n - at, uint64_t(1) << 20)));
        if (r < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (r < 0)
            return ERead::Failed;
        if (r == 0)
            return ERead::EndOfFile;
        at += uint64_t(r);
    }
    return ERead::Complete;
}

} // namespace

namespace {

// A decoder's picture block: a memfd that the decoder and this process each map once and keep
// mapped, so neither faults its pages in again per picture. A decoded picture's bitmap is made
// over the block's pixels here; while it lives the block is held, and its decoder is asked for
// nothing (a file it reads could write anywhere in what it has mapped). FreeImage_Unload of the
// bitmap gives the block back.
struct SSharedBlock {
    int fd = -1;
    uint8_t *map = nullptr;
    size_t mapped = 0;
    bool held = false; // under g_HeldMutex

    SSharedBlock() = default;
    SSharedBlock(const SSharedBlock &) = delete;
    SSharedBlock &operator=(const SSharedBlock &) = delete;
    ~SSharedBlock()
    {
        if (map)
            ::munmap(map, mapped);
        if (fd >= 0)
            ::close(fd);
    }
};

// Bitmaps made over a block, by bitmap. Never destroyed: a bitmap may be unloaded during exit.
QMutex g_HeldMutex;
std::unordered_map<FIBITMAP *, std::shared_ptr<SSharedBlock>> &heldBlocks()
{
    static auto *held = new std::unordered_map<FIBITMAP *, std::shared_ptr<SSharedBlock>>;
    return *held;
}

using FUnload = void(DLL_CALLCONV *)(FIBITMAP *);

// FreeImage's own FreeImage_Unload, behind the one below.
FUnload freeImageUnload()
{
    static const FUnload real = reinterpret_cast<FUnload>(::dlsym(RTLD_NEXT, "FreeImage_Unload"));
    return real;
}

bool blockHeld(const std::shared_ptr<SSharedBlock> &block)
{
    const QMutexLocker lock(&g_HeldMutex);
    return block && block->held;
}

// A serving decoder: requests go to its fd 0, replies come from its fd 3; the picture's pixels
// lie in the block it has at fd 4.
struct SDecoder {
    pid_t pid = -1;
    int request = -1;
    int reply = -1;
    std::shared_ptr<SSharedBlock> block;
    QByteArray program;
};

void endDecoder(SDecoder &d)
{
    if (d.pid > 0) {
        ::kill(d.pid, SIGKILL);
        while (::waitpid(d.pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    if (d.request >= 0)
        ::close(d.request);
    if (d.reply >= 0)
        ::close(d.reply);
    // A held block lives on with its bitmap; nothing maps it any more but this process.
    d = SDecoder();
}

// The decoder's pixel block, sealed so that it can grow but never shrink: pages mapped here
// cannot vanish under a copy, whatever a decoder that read a hostile file does to it.
int sharedPixelBlock()
{
    const int fd = ::memfd_create("tavrel-decode-pixels", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd < 0)
        return -1;
    if (::fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_SEAL) != 0) {
        ::close(fd);
        return -1;
    }
    return highFd(fd);
}

// [offset, offset + bytes) of the decoder's block, mapped; null when the block does not hold it or
// the place would break FreeImage's row alignment. Only while the block is not held: the mapping
// is remade when the decoder has grown the block.
uint8_t *sharedPixels(SSharedBlock &block, uint64_t offset, uint64_t bytes)
{
    struct stat st {};
    if (block.fd < 0 || bytes == 0 || offset % 16 != 0 || ::fstat(block.fd, &st) != 0 || st.st_size < 0)
        return nullptr;
    const uint64_t size = uint64_t(st.st_size);
    if (offset > size || bytes > size - offset)
        return nullptr;
    if (size > block.mapped) {
        if (block.map)
            ::munmap(block.map, block.mapped);
        block.map = nullptr;
        block.mapped = 0;
        // The decoder has written every page: map them all at once rather than fault by fault.
        void *p = ::mmap(nullptr, size_t(size), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, block.fd, 0);
        if (p == MAP_FAILED)
            return nullptr;
        block.map = static_cast<uint8_t *>(p);
        block.mapped = size_t(size);
    }
    return block.map + offset;
}

// Decoders that answered every file they were asked for, waiting for the next one. Loader threads
// take one each; a decoder that failed in any way is ended, never put back.
constexpr size_t kMaxIdleDecoders = 4; // each keeps its last picture block warm

struct SDecoderPool {
    QMutex mutex;
    std::vector<SDecoder> idle;
    ~SDecoderPool()
    {
        for (SDecoder &d : idle)
            endDecoder(d);
    }
};

SDecoderPool &pool()
{
    static SDecoderPool p;
    return p;
}

bool spawnDecoder(const QByteArray &program8, SDecoder *out)
{
    int pipeFds[2] = {-1, -1};
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return false;
    CFd replyRead(highFd(pipeFds[0]));
    CFd replyWrite(highFd(pipeFds[1]));
    // Requests on a socket: a write to a decoder that has died fails instead of raising SIGPIPE.
    int sockFds[2] = {-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockFds) != 0)
        return false;
    CFd requestWrite(highFd(sockFds[0]));
    CFd requestRead(highFd(sockFds[1]));
    // Without a shared block the pixels come through the pipe.
    auto block = std::make_shared<SSharedBlock>();
    block->fd = sharedPixelBlock();
    if (replyRead.get() < 0 || replyWrite.get() < 0 || requestWrite.get() < 0 || requestRead.get() < 0)
        return false;
    // The pixels follow the reply through the pipe: a larger pipe means fewer wake-ups.
    ::fcntl(replyWrite.get(), F_SETPIPE_SZ, 1 << 20);

    static const char serve[] = "--serve";
    // Its limits are set by the decoder itself, before it reads anything.
    const QByteArray memoryLimit = "--memory-limit=" + QByteArray::number(qulonglong(DecoderMemoryLimitBytes()));
    const QByteArray maxPixels = "--max-pixels=" + QByteArray::number(qulonglong(DecoderPixelLimit()));
    char *argv[] = {const_cast<char *>(program8.constData()), const_cast<char *>(serve),
                    const_cast<char *>(memoryLimit.constData()), const_cast<char *>(maxPixels.constData()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, requestRead.get(), 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, replyWrite.get(), kReplyFd);
    if (block->fd >= 0)
        posix_spawn_file_actions_adddup2(&actions, block->fd, kSharedFd);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, program8.constData(), &actions, &attr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (spawned != 0)
        return false;
    out->pid = pid;
    out->request = requestWrite.release();
    out->reply = replyRead.release();
    out->block = block->fd >= 0 ? std::move(block) : nullptr;
    out->program = program8;
    return true;
}

// An idle decoder of this program that is still alive and whose block is not held, else a new
// one. Decoders whose blocks are held wait in the pool until their bitmaps are unloaded.
bool takeDecoder(const QByteArray &program8, SDecoder *out, bool *spawnFailed)
{
    *spawnFailed = false;
    {
        SDecoderPool &p = pool();
        const QMutexLocker lock(&p.mutex);
        for (size_t i = p.idle.size(); i-- > 0;) {
            SDecoder &d = p.idle[i];
            const bool usable = d.program == program8 && ::waitpid(d.pid, nullptr, WNOHANG) == 0;
            if (usable && blockHeld(d.block))
                continue;
            SDecoder taken = std::move(d);
            p.idle.erase(p.idle.begin() + std::ptrdiff_t(i));
            if (usable) {
                *out = std::move(taken);
                return true;
            }
            endDecoder(taken);
        }
    }
    if (spawnDecoder(program8, out))
        return true;
    *spawnFailed = true;
    return false;
}

void giveBackDecoder(SDecoder &d)
{
    SDecoderPool &p = pool();
    {
        const QMutexLocker lock(&p.mutex);
        if (p.idle.size() < kMaxIdleDecoders) {
            p.idle.push_back(std::move(d));
            d = SDecoder();
            return;
        }
    }
    endDecoder(d);
}

bool sendRequest(int fd, int format, int flags, const QByteArray &path8)
{
    std::vector<uint8_t> msg(4 + 8 + size_t(path8.size()));
    const uint32_t length = uint32_t(8 + path8.size());
    const int32_t f = format, fl = flags;
    std::memcpy(msg.data(), &length, 4);
    std::memcpy(msg.data() + 4, &f, 4);
    std::memcpy(msg.data() + 8, &fl, 4);
    std::memcpy(msg.data() + 12, path8.constData(), size_t(path8.size()));
    size_t at = 0;
    while (at < msg.size()) {
        const ssize_t w = ::send(fd, msg.data() + at, msg.size() - at, MSG_NOSIGNAL);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return false;
        at += size_t(w);
    }
    return true;
}

} // namespace

void ReleaseIdleDecoders()
{
    SDecoderPool &p = pool();
    const QMutexLocker lock(&p.mutex);
    for (SDecoder &d : p.idle)
        endDecoder(d);
    p.idle.clear();
}

namespace {

// A request about to go to a decoder: the path and its time limit; a path that names no regular
// file never reaches a decoder (a FIFO would block whoever opens it).
struct SRequestFile {
    QByteArray path8;
    QByteArray program8;
    int64_t limitMs = 0;
    EDecodeOutcome refused = EDecodeOutcome::Read;
};

SRequestFile requestFile(const QString &path)
{
    SRequestFile r;
    r.refused = EDecodeOutcome::Unreadable;
    if (path.isEmpty())
        return r;
    const QFileInfo info(path);
    if (!info.isFile()) {
        r.refused = EDecodeOutcome::NotAFile;
        return r;
    }
    const QString program = DecoderProgramPath();
    if (program.isEmpty()) {
        static bool warned = false;
        if (!warned)
            std::fprintf(stderr, "tavrel-decode not found: no image file can be read\n");
        warned = true;
        r.refused = EDecodeOutcome::NoDecoder;
        return r;
    }
    r.limitMs = DecodeTimeLimitMs(info.size());
    r.program8 = QFile::encodeName(program);
    r.path8 = QFile::encodeName(path);
    if (r.path8.size() > (1 << 20) - 8)
        return r;
    r.refused = EDecodeOutcome::Read;
    return r;
}

// A decoder that did not answer whole: killed when it hung or lied, reaped, ended; how it ended.
EDecodeOutcome endFailedDecoder(SDecoder &decoder, ERead r, bool bad, const SRequestFile &file)
{
    const bool timedOut = r == ERead::TimedOut;
    if (timedOut || bad)
        ::kill(decoder.pid, SIGKILL);
    int status = 0;
    while (::waitpid(decoder.pid, &status, 0) < 0 && errno == EINTR) {
    }
    decoder.pid = -1;
    endDecoder(decoder);
    if (timedOut) {
        std::fprintf(stderr, "tavrel-decode: %s took longer than %lld ms and was stopped\n", file.path8.constData(),
                     static_cast<long long>(file.limitMs));
        return EDecodeOutcome::TimedOut;
    }
    if (bad)
        return EDecodeOutcome::BadReply;
    if (WIFSIGNALED(status)) {
        std::fprintf(stderr, "tavrel-decode: %s crashed the decoder (signal %d)\n", file.path8.constData(),
                     WTERMSIG(status));
        return EDecodeOutcome::Crashed;
    }
    if (WIFEXITED(status)) {
        switch (WEXITSTATUS(status)) {
        case 0: return EDecodeOutcome::BadReply; // exited cleanly without a whole reply
        case kDecodeNotAFile: return EDecodeOutcome::NotAFile;
        case kDecodeTooLarge:
            std::fprintf(stderr, "tavrel-decode: %s claims more than %llu pixels and was refused\n",
                         file.path8.constData(), static_cast<unsigned long long>(DecoderPixelLimit()));
            return EDecodeOutcome::TooLarge;
        default: break;
        }
    }
    return EDecodeOutcome::Unreadable;
}

} // namespace

SImageProbe ProbeOutOfProcess(const QString &path, EDecodeOutcome *outcome)
{
    SImageProbe probe;
    const SRequestFile file = requestFile(path);
    setOutcome(outcome, file.refused);
    if (file.refused != EDecodeOutcome::Read) {
        if (file.refused == EDecodeOutcome::NotAFile)
            probe.refusal = kDecodeNotAFile;
        return probe;
    }
    SDecoder decoder;
    bool spawnFailed = false;
    if (!takeDecoder(file.program8, &decoder, &spawnFailed)) {
        setOutcome(outcome, spawnFailed ? EDecodeOutcome::NoDecoder : EDecodeOutcome::Unreadable);
        return probe;
    }
    const int64_t deadline = nowMs() + file.limitMs;
    sendRequest(decoder.request, kDecoderProbeRequest, 0, file.path8);

    uint64_t declared = 0;
    SImageProbe answer;
    ERead r = readExact(decoder.reply, reinterpret_cast<uint8_t *>(&declared), sizeof declared, deadline);
    bool bad = r == ERead::Complete && declared != sizeof answer;
    if (r == ERead::Complete && !bad)
        r = readExact(decoder.reply, reinterpret_cast<uint8_t *>(&answer), sizeof answer, deadline);
    if (r == ERead::Complete && !bad) {
        const bool refused = answer.refusal != kDecodeRead;
        bad = (refused && answer.refusal != kDecodeUnreadable && answer.refusal != kDecodeNotAFile &&
               answer.refusal != kDecodeTooLarge) ||
              (!refused && (answer.format < 0 || answer.format >= FreeImage_GetFIFCount())) ||
              answer.signature < -1 || answer.signature >= FreeImage_GetFIFCount();
        if (!bad && !refused) {
            giveBackDecoder(decoder);
            setOutcome(outcome, EDecodeOutcome::Read);
            return answer;
        }
        if (!bad) {
            // A decoder that refused a file ends: its exit tells the same as its answer.
            const EDecodeOutcome ended = endFailedDecoder(decoder, ERead::EndOfFile, false, file);
            setOutcome(outcome, ended);
            probe.refusal = answer.refusal;
            probe.signature = answer.signature;
            return probe;
        }
    }
    setOutcome(outcome, endFailedDecoder(decoder, r, bad, file));
    return probe;
}

FIBITMAP *DecodeOutOfProcess(const QString &path, int format, int flags, EDecodeOutcome *outcome)
{
    const SRequestFile file = requestFile(path);
    setOutcome(outcome, file.refused);
    if (file.refused != EDecodeOutcome::Read)
        return nullptr;

    SDecoder decoder;
    bool spawnFailed = false;
    if (!takeDecoder(file.program8, &decoder, &spawnFailed)) {
        setOutcome(outcome, spawnFailed ? EDecodeOutcome::NoDecoder : EDecodeOutcome::Unreadable);
        return nullptr;
    }
    const int64_t deadline = nowMs() + file.limitMs;
    // A decoder that cannot take the request has died: its exit below tells how.
    sendRequest(decoder.request, format, flags, file.path8);

    // The reply: its length, the header, then the pixels straight into the rebuilt bitmap. A
    // decoder that fails ends, so the end of the pipe and its exit status tell the rest.
    FIBITMAP *bitmap = nullptr;
    bool bad = false;
    uint64_t declared = 0;
    ERead r = readExact(decoder.reply, reinterpret_cast<uint8_t *>(&declared), sizeof declared, deadline);
    if (r == ERead::Complete) {
        if (declared == 0 || declared > kMaxDecodedHeaderBytes) {
            bad = true;
        } else {
            std::vector<uint8_t> reply(declared);
            r = readExact(decoder.reply, reply.data(), declared, deadline);
            SDecodedHeader header;
            if (r == ERead::Complete && !ParseDecodedHeader(reply.data(), reply.size(), &header))
                bad = true;
            uint64_t place = kPixelsInPipe;
            if (!bad && r == ERead::Complete)
                r = readExact(decoder.reply, reinterpret_cast<uint8_t *>(&place), sizeof place, deadline);
            if (!bad && r == ERead::Complete) {
                if (place == kPixelsInPipe) {
                    bitmap = RebuildDecodedBitmap(header);
                    bad = bitmap == nullptr;
                    if (bitmap && header.PixelBytes()) {
                        adviseHugePages(FreeImage_GetBits(bitmap), header.PixelBytes());
                        r = readExact(decoder.reply, FreeImage_GetBits(bitmap), header.PixelBytes(), deadline);
                    }
                } else {
                    // The decoder has let go of the block: the bitmap is made over its pixels.
                    uint8_t *pixels = decoder.block && freeImageUnload()
                                          ? sharedPixels(*decoder.block, place, header.PixelBytes())
                                          : nullptr;
                    bitmap = pixels ? RebuildDecodedBitmap(header, pixels) : nullptr;
                    bad = bitmap == nullptr;
                    if (bitmap) {
                        const QMutexLocker lock(&g_HeldMutex);
                        decoder.block->held = true;
                        heldBlocks()[bitmap] = decoder.block;
                    }
                }
            }
        }
    }
    if (bitmap && !bad && r == ERead::Complete) {
        giveBackDecoder(decoder);
        setOutcome(outcome, EDecodeOutcome::Read);
        return bitmap;
    }
    // A bitmap over the block is only made once the whole reply is in.
    if (bitmap)
        FreeImage_Unload(bitmap);
    setOutcome(outcome, endFailedDecoder(decoder, r, bad, file));
    return nullptr;
}

// Every FreeImage_Unload of the program comes here first: a bitmap made over a decoder's block
// gives the block back once FreeImage has let go of it.
extern "C" void DLL_CALLCONV FreeImage_Unload(FIBITMAP *dib)
{
    std::shared_ptr<SSharedBlock> block;
    if (dib) {
        const QMutexLocker lock(&g_HeldMutex);
        auto &held = heldBlocks();
        const auto it = held.find(dib);
        if (it != held.end()) {
            block = std::move(it->second);
            held.erase(it);
        }
    }
    if (const FUnload real = freeImageUnload())
        real(dib);
    if (block) {
        const QMutexLocker lock(&g_HeldMutex);
        block->held = false;
    }
}

int HeldDecoderBlocksForTesting()
{
    const QMutexLocker lock(&g_HeldMutex);
    return int(heldBlocks().size());
}
