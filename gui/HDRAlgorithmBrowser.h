#pragma once
// The variant browser of the post-processing operators and the presets. Stands in until the window is built; records the calls it gets.

#include "gui/Dialog.h"
#include <QtCore/QStringList>

#include <cstdint>

class CShortcutManager;
class QShortcut;

constexpr int MP_MAX_VARIANTS = 512;

class HDRAlgorithmBrowser : public GUI::CDialog {
    Q_OBJECT
public:
    explicit HDRAlgorithmBrowser(QWidget *parent = nullptr);
    ~HDRAlgorithmBrowser() override;

    // Group "HDRAlgorithmBrowser": the browser's twelve keys.
    void createShortcuts(CShortcutManager *table);
    QList<QShortcut *> m_Shortcuts;
    QStringList m_RecordedCalls;

    // Borrowed 8-bit RGB pictures; a null picture or an index outside 0..511 is ignored. They must
    // stay valid until the browser has closed, which drops them.
    void setVariantImage(const std::uint8_t *picture, int index, int width, int height);
    void setVariantCount(int count);
    void setVariantNames(const QStringList &names);
    // The pictures and sizes handed over for this showing.
    const std::uint8_t *variantImage(int index) const;
    QSize variantSize(int index) const;
    int variantCount() const { return m_iVariantCount; }
    const QStringList &variantNames() const { return m_lstNames; }

    // Modal through GUI::ExecModal, so tests can choose in place of a person.
    int exec() override;
    // A project reset while the browser is open: the choice is void.
    void invalidateSelection();

    int m_iSelection = -1;      // chosen variant, -1 closed without a choice, -2 invalidated
    int m_iCurrentVariant = 0;  // the marked variant, the reference of compare mode

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    const std::uint8_t *m_pPictures[MP_MAX_VARIANTS] = {};
    int m_iWidths[MP_MAX_VARIANTS] = {};
    int m_iHeights[MP_MAX_VARIANTS] = {};
    int m_iVariantCount = 0;
    QStringList m_lstNames;
    bool m_bInExec = false;
};
