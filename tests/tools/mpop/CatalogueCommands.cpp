// mpop catalogue: builds the post-processing dock's operator catalogue offscreen from the compiled-in
// catalogue (or a given file) and add-on catalogues, and prints its counts, checks or lists.

#include "tests/tools/mpop/CatalogueCheck.h"
#include "tests/tools/mpop/Commands.h"

#include "gui/ShellServices.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/PPListWidgets.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <cstdio>
#include <memory>
#include <regex>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

namespace mpop {

namespace {

// The add-ons named on the command line, in slot order, all active.
class CAddonShell : public IShellServices {
public:
    // Slot i names the i-th copied add-on file and every slot below the count is active; other
    // slots are inactive with an empty name.
    CAddonShell(const QString &folder, const QStringList &names) : m_strFolder(folder), m_Names(names) {}
    QString getAddonPPXml(int slot) const override { return slot >= 0 && slot < m_Names.size() ? m_Names[slot] : QString(); }
    bool isAddonActive(int slot) const override { return slot >= 0 && slot < m_Names.size(); }
    QString getUserFolder() const override { return m_strFolder; }

private:
    QString m_strFolder;
    QStringList m_Names;
};

// Builds the dock with standard output caught; returns what it printed.
std::string buildDock(std::unique_ptr<HDRPostProcessingDockWidget> &dock)
{
    // Flushing first keeps output already buffered out of the capture file.
    std::fflush(stdout);
    char path[] = "/tmp/mpop-catalogue-XXXXXX";
    const int capture = mkstemp(path);
    const int saved = dup(STDOUT_FILENO);
    // If mkstemp fails, stdout is left as it is, the dock prints straight through and an empty
    // string is returned.
    if (capture >= 0)
        dup2(capture, STDOUT_FILENO);
    dock = std::make_unique<HDRPostProcessingDockWidget>();
    // Pushes the dock's buffered output into the capture file before stdout is restored.
    std::fflush(stdout);
    std::string out;
    if (saved >= 0)
        dup2(saved, STDOUT_FILENO);
    if (capture >= 0) {
        // Rewinds, since the writes left the offset at the end of the file.
        lseek(capture, 0, SEEK_SET);
        char buffer[4096];
        ssize_t n;
        while ((n = read(capture, buffer, sizeof(buffer))) > 0)
            out.append(buffer, static_cast<std::size_t>(n));
        close(capture);
        // Removed after reading, so no capture file stays behind.
        unlink(path);
    }
    if (saved >= 0)
        close(saved);
    return out;
}

// Prints the count, then per item a tab-separated kernel key, shown text, type number and panorama
// flag; a null list prints 0.
void printList(const char *title, const QListWidget *list, const HDRPostProcessingDockWidget &dock)
{
    const int count = list ? list->count() : 0;
    std::printf("%s: %d\n", title, count);
    for (int row = 0; row < count; ++row) {
        const SPPOperator &entry =
            dock.m_vecCatalogueEntries[dock.catalogueIndexOf(list->item(row)->data(Qt::UserRole).toUInt())];
        std::printf("  %s\t%s\t%d\t%d\n", entry.Kernel.toUtf8().constData(),
                    list->item(row)->text().toUtf8().constData(), int(entry.eType), int(entry.bPano));
    }
}

} // namespace

int commandCatalogue(const std::vector<std::string> &args)
{
    QString file;
    QStringList addons;
    QString presets;
    std::string mode;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Value options consume the next argument; one given last without a value, an unknown word
        // or a second mode all fail.
        if (args[i] == "--file" && i + 1 < args.size())
            file = QString::fromStdString(args[++i]);
        else if (args[i] == "--addon" && i + 1 < args.size())
            addons << QString::fromStdString(args[++i]);
        else if (args[i] == "--presets" && i + 1 < args.size())
            presets = QString::fromStdString(args[++i]);
        else if ((args[i] == "--stats" || args[i] == "--check" || args[i] == "--list") && mode.empty())
            mode = args[i];
        else
            return fail("catalogue: unexpected argument '" + args[i] + "'");
    }
    if (mode.empty())
        return fail("catalogue needs one of --stats, --check, --list");

    // Offscreen unless the caller chose a platform, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "mpop";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);

    if (!file.isEmpty()) {
        if (!QFileInfo(file).isReadable())
            return fail("catalogue: cannot read " + file.toStdString());
        // Assigned before buildDock constructs the dock; read again below for --check.
        HDRPostProcessingDockWidget::s_strCataloguePath = QFileInfo(file).absoluteFilePath();
    }
    // The add-ons are read from "Addons/xml/" of a user folder of their own.
    QTemporaryDir home;
    QStringList names;
    if (!addons.isEmpty()) {
        QDir(home.path()).mkpath(QStringLiteral("Addons/xml"));
        for (int i = 0; i < addons.size(); ++i) {
            // The slot prefix keeps copies apart: two add-ons both named x.xml become addon0_x.xml
            // and addon1_x.xml.
            const QString copy = QStringLiteral("addon%1_").arg(i) + QFileInfo(addons[i]).fileName();
            if (!QFile::copy(addons[i], home.filePath(QStringLiteral("Addons/xml/") + copy)))
                return fail("catalogue: cannot read " + addons[i].toStdString());
            names << copy;
        }
    }
    // Names stay in command-line order, so slot i matches the i-th --addon.
    CAddonShell shell(home.path() + QLatin1Char('/'), names);

    std::unique_ptr<HDRPostProcessingDockWidget> dock;
    const std::string log = buildDock(dock);

    if (mode == "--stats") {
        // The catalogue's own lines of the construction log, without the dock's step times.
        std::istringstream in(log);
        std::string line;
        // Lines such as " 12 ms - ..." are dropped; every other captured line is printed
        // unchanged.
        const std::regex step("^ [0-9]+ ms - .*$");
        while (std::getline(in, line))
            if (!std::regex_match(line, step))
                std::printf("%s\n", line.c_str());
        std::printf("built: %d\n", int(dock->m_vecCatalogueEntries.size()));
        std::printf("types:");
        for (const QString &type : std::as_const(dock->m_lstTypeNames))
            std::printf(" %s %d", type.toUtf8().constData(), int(dock->m_TypeGroups.value(type).size()));
        std::printf("\n");
        int panorama = 0;
        for (const SPPOperator &entry : std::as_const(dock->m_vecCatalogueEntries))
            panorama += entry.bPano ? 1 : 0;
        std::printf("panorama: %d\n", panorama);
        return kExitOk;
    }
    if (mode == "--list") {
        printList("tonemapping", dock->m_pTonemappingListWidget, *dock);
        printList("postprocessing", dock->m_pPostProcessListWidget, *dock);
        return kExitOk;
    }

    // The default path or the one set from --file, so the checks read the text the dock used.
    QFile source(HDRPostProcessingDockWidget::s_strCataloguePath);
    if (!source.open(QIODevice::ReadOnly))
        return fail("catalogue: cannot read " + source.fileName().toStdString());
    const QByteArray text = source.readAll();
    SCatalogueCheck check = CheckCatalogueText(text);
    QStringList presetFiles;
    if (!presets.isEmpty()) {
        const QDir dir(presets);
        // Only regular *.ini files, sorted by name, so faults come out in a stable order.
        for (const QString &entry : dir.entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name))
            presetFiles << dir.filePath(entry);
    }
    CheckCatalogueDock(text, *dock, presetFiles, check);
    for (const std::string &fault : check.faults)
        std::printf("fault: %s\n", fault.c_str());
    if (!check.missing.isEmpty())
        std::printf("missing: %d keys: %s\n", int(check.missing.size()),
                    check.missing.join(QLatin1Char(' ')).toUtf8().constData());
    std::printf("%s\n", check.faults.empty() ? "catalogue ok" : "catalogue has faults");
    // Missing keys alone do not fail the command; only faults do.
    return check.faults.empty() ? kExitOk : kExitNegative;
}

} // namespace mpop
