#pragma once
// Shared set-up of the document tests: a temporary folder whose name has blanks and umlauts, and
// the windows whose settings the document reads.

#include <FreeImage.h>
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <memory>
#include <vector>

class IShellServices;
class HDROptionsWindow;
class HDRRAWDevelopmentWindow;

struct STestWindows {
    STestWindows();
    ~STestWindows();
    std::unique_ptr<IShellServices> main;
    std::unique_ptr<HDROptionsWindow> options;
    std::unique_ptr<HDRRAWDevelopmentWindow> raw;
};

class CTestFolder {
public:
    CTestFolder();
    QString Path(const QString &name) const;

private:
    QTemporaryDir m_Dir;
    QString m_strFolder;
};

// Owns a FreeImage bitmap for the length of a test.
struct SBitmap {
    explicit SBitmap(FIBITMAP *b = nullptr) : p(b) {}
    ~SBitmap() { reset(); }
    SBitmap(const SBitmap &) = delete;
    SBitmap &operator=(const SBitmap &) = delete;
    void reset(FIBITMAP *b = nullptr)
    {
        if (p)
            FreeImage_Unload(p);
        p = b;
    }
    FIBITMAP *release()
    {
        FIBITMAP *b = p;
        p = nullptr;
        return b;
    }
    FIBITMAP *p;
};

// A picture whose pixel (x, y) is distinct in every channel: R = f(x, y), G = f(y, x), B = x + y.
std::vector<uint16_t> Pattern16(int width, int height);
std::vector<uint8_t> Pattern8(int width, int height);
