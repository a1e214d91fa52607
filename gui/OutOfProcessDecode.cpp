#include "gui/OutOfProcessDecode.h"

#include "decode/DecodedBitmap.h"

#include <FreeImage.h>
#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMutex>
#include <QtCore/QStandardPaths>
#include <cerrno>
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
#include <thread>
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
// Below this, one thread copies the pixels; above it, a few share the copy.
constexpr uint64_t kParallelCopyBytes = uint64_t(8) << 20;
constexpr unsigned kMaxCopyThreads = 4;

QMutex g_TestingMutex;
QString g_TestingProgram;
int64_t g_TestingBaseLimitMs = 0;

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

// A serving decoder: requests go to its fd 0, replies come from its fd 3; the picture's pixels
// lie in the memfd it has at fd 4 (read-only here, mapped as far as a reply has needed).
struct SDecoder {
    pid_t pid = -1;
    int request = -1;
    int reply = -1;
    int shared = -1;
    const uint8_t *view = nullptr;
    size_t viewBytes = 0;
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
    if (d.view)
        ::munmap(const_cast<uint8_t *>(d.view), d.viewBytes);
    if (d.shared >= 0)
        ::close(d.shared);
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

// [offset, offset + bytes) of the decoder's block, mapped; null when the block does not hold it.
const uint8_t *sharedPixels(SDecoder &d, uint64_t offset, uint64_t bytes)
{
    struct stat st {};
    if (d.shared < 0 || bytes == 0 || ::fstat(d.shared, &st) != 0 || st.st_size < 0)
        return nullptr;
    const uint64_t size = uint64_t(st.st_size);
    if (offset > size || bytes > size - offset)
        return nullptr;
    const uint64_t end = offset + bytes;
    if (end > d.viewBytes) {
        if (d.view)
            ::munmap(const_cast<uint8_t *>(d.view), d.viewBytes);
        d.view = nullptr;
        d.viewBytes = 0;
        void *p = ::mmap(nullptr, size_t(end), PROT_READ, MAP_SHARED, d.shared, 0);
        if (p == MAP_FAILED)
            return nullptr;
        d.view = static_cast<const uint8_t *>(p);
        d.viewBytes = size_t(end);
    }
    return d.view + offset;
}

// The pixels out of the shared block into the bitmap: a few threads of their own share a large
// copy (the loader's threads may be the pool's, so the pool is not waited on here).
void copyPixels(uint8_t *to, const uint8_t *from, uint64_t bytes)
{
    const unsigned threads =
        bytes < kParallelCopyBytes ? 1u : std::max(1u, std::min(kMaxCopyThreads, std::thread::hardware_concurrency()));
    const uint64_t piece = (bytes / threads + 4095) & ~uint64_t(4095);
    std::vector<std::thread> helpers;
    for (unsigned i = 1; i < threads; ++i) {
        const uint64_t begin = std::min(bytes, piece * i);
        const uint64_t end = std::min(bytes, begin + piece);
        if (end > begin)
            helpers.emplace_back([=] { std::memcpy(to + begin, from + begin, size_t(end - begin)); });
    }
    std::memcpy(to, from, size_t(std::min(bytes, piece)));
    for (std::thread &t : helpers)
        t.join();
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
    CFd shared(sharedPixelBlock());
    if (replyRead.get() < 0 || replyWrite.get() < 0 || requestWrite.get() < 0 || requestRead.get() < 0)
        return false;
    // The pixels follow the reply through the pipe: a larger pipe means fewer wake-ups.
    ::fcntl(replyWrite.get(), F_SETPIPE_SZ, 1 << 20);

    static const char serve[] = "--serve";
    char *argv[] = {const_cast<char *>(program8.constData()), const_cast<char *>(serve), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, requestRead.get(), 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, replyWrite.get(), kReplyFd);
    if (shared.get() >= 0)
        posix_spawn_file_actions_adddup2(&actions, shared.get(), kSharedFd);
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
    out->shared = shared.release();
    out->program = program8;
    return true;
}

// An idle decoder of this program that is still alive, else a new one.
bool takeDecoder(const QByteArray &program8, SDecoder *out, bool *spawnFailed)
{
    *spawnFailed = false;
    {
        SDecoderPool &p = pool();
        const QMutexLocker lock(&p.mutex);
        while (!p.idle.empty()) {
            SDecoder d = p.idle.back();
            p.idle.pop_back();
            if (d.program == program8 && ::waitpid(d.pid, nullptr, WNOHANG) == 0) {
                *out = d;
                return true;
            }
            endDecoder(d);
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
            p.idle.push_back(d);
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

FIBITMAP *DecodeOutOfProcess(const QString &path, int format, int flags, EDecodeOutcome *outcome)
{
    setOutcome(outcome, EDecodeOutcome::Unreadable);
    if (path.isEmpty())
        return nullptr;
    const QString program = DecoderProgramPath();
    if (program.isEmpty()) {
        static bool warned = false;
        if (!warned)
            std::fprintf(stderr, "tavrel-decode not found: no image file can be read\n");
        warned = true;
        setOutcome(outcome, EDecodeOutcome::NoDecoder);
        return nullptr;
    }
    const QFileInfo info(path);
    const int64_t limitMs = DecodeTimeLimitMs(info.exists() ? info.size() : 0);
    const QByteArray program8 = QFile::encodeName(program);
    const QByteArray path8 = QFile::encodeName(path);
    if (path8.size() > (1 << 20) - 8)
        return nullptr;

    SDecoder decoder;
    bool spawnFailed = false;
    if (!takeDecoder(program8, &decoder, &spawnFailed)) {
        setOutcome(outcome, spawnFailed ? EDecodeOutcome::NoDecoder : EDecodeOutcome::Unreadable);
        return nullptr;
    }
    const int64_t deadline = nowMs() + limitMs;
    // A decoder that cannot take the request has died: its exit below tells how.
    sendRequest(decoder.request, format, flags, path8);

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
            if (r == ERead::Complete && !(ParseDecodedHeader(reply.data(), reply.size(), &header) &&
                                          (bitmap = RebuildDecodedBitmap(header)) != nullptr))
                bad = true;
            uint64_t place = kPixelsInPipe;
            if (bitmap && r == ERead::Complete)
                r = readExact(decoder.reply, reinterpret_cast<uint8_t *>(&place), sizeof place, deadline);
            if (bitmap && r == ERead::Complete && header.PixelBytes()) {
                adviseHugePages(FreeImage_GetBits(bitmap), header.PixelBytes());
                if (place == kPixelsInPipe) {
                    r = readExact(decoder.reply, FreeImage_GetBits(bitmap), header.PixelBytes(), deadline);
                } else if (const uint8_t *pixels = sharedPixels(decoder, place, header.PixelBytes())) {
                    copyPixels(FreeImage_GetBits(bitmap), pixels, header.PixelBytes());
                } else {
                    bad = true;
                }
            } else if (bitmap && r == ERead::Complete && place != kPixelsInPipe) {
                bad = true;
            }
        }
    }
    if (bitmap && !bad && r == ERead::Complete) {
        giveBackDecoder(decoder);
        setOutcome(outcome, EDecodeOutcome::Read);
        return bitmap;
    }

    const bool timedOut = r == ERead::TimedOut;
    if (timedOut || bad)
        ::kill(decoder.pid, SIGKILL);
    int status = 0;
    while (::waitpid(decoder.pid, &status, 0) < 0 && errno == EINTR) {
    }
    decoder.pid = -1;
    endDecoder(decoder);
    if (bitmap)
        FreeImage_Unload(bitmap);
    if (timedOut) {
        std::fprintf(stderr, "tavrel-decode: %s took longer than %lld ms and was stopped\n", path8.constData(),
                     static_cast<long long>(limitMs));
        setOutcome(outcome, EDecodeOutcome::TimedOut);
        return nullptr;
    }
    if (bad) {
        setOutcome(outcome, EDecodeOutcome::BadReply);
        return nullptr;
    }
    if (WIFSIGNALED(status)) {
        std::fprintf(stderr, "tavrel-decode: %s crashed the decoder (signal %d)\n", path8.constData(),
                     WTERMSIG(status));
        setOutcome(outcome, EDecodeOutcome::Crashed);
        return nullptr;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        setOutcome(outcome, EDecodeOutcome::Unreadable);
        return nullptr;
    }
    // Exited cleanly without a whole reply.
    setOutcome(outcome, EDecodeOutcome::BadReply);
    return nullptr;
}
