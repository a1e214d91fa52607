// Operator pages get their controls only when first shown or asked for. Whatever happened to the
// dock before, a page built late must look and behave as if it had been built with the catalogue.

#include "CatalogueFixture.h"

#include "document/ExposureSeries.h"
#include "engine/core/MP_Buffers.h"
#include "gui/ComboBox.h"
#include "gui/HDRSlider.h"
#include "gui/SpinBoxes.h"
#include "postprocessing/HDRPositionPicker.h"
#include "postprocessing/PPListWidgets.h"
#include "postprocessing/PPCatalogue.h"
#include "postprocessing/PostProcessing.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStackedWidget>

#include <functional>

namespace {

QByteArray slider(const char *name, const char *visible = "1")
{
    return QByteArray("<slider visible=\"") + visible + "\" version=\"0\" name=\"" + name +
           "\" low=\"a\" high=\"b\" min=\"0\" max=\"200\" unit=\"px\" default=\"0.25\" grating=\"0\" style=\" \"/>";
}

const QByteArray kCombo = "<combo visible=\"1\" version=\"0\"/>";
const QByteArray kGeometry = "<geometry visible=\"1\" version=\"0\" name=\"Geo\"/>";

QByteArray lazyCatalogue()
{
    return catalogueDocument(
        catalogueOperator("MP_first", "First", "mask", "", slider("A") + slider("B") + kCombo + kGeometry) +
        catalogueOperator("MP_texture", "Texture", "artwork", "",
                          "<slider visible=\"1\" version=\"0\" name=\"T\" min=\"700\" max=\"703\" hastexture=\"1\" "
                          "default=\"0\"/>" +
                              slider("Mix") + kCombo) +
        catalogueOperator("MP_points", "Points", "geometry", "",
                          "<position visible=\"1\" version=\"0\" name=\"P\" x=\"0.1\" y=\"0.2\" type=\"1\"/>"
                          "<line visible=\"1\" version=\"0\" name=\"L\" x1=\"0\" y1=\"0.5\" x2=\"1\" y2=\"0.5\"/>"
                          "<color visible=\"1\" version=\"0\" name=\"C\" r=\"0.2\" g=\"0.4\" b=\"0.6\"/>" +
                              kCombo + kGeometry) +
        catalogueOperator("MP_curve", "Curve", "color", "",
                          slider("Hidden", "0") +
                              "<spline visible=\"1\" version=\"0\" name=\"S\" category=\"0\" default=\"2\"/>" + kCombo) +
        catalogueOperator("MP_nothing", "Nothing", "mask", "",
                          "<combo visible=\"0\" version=\"0\"/><geometry visible=\"0\" version=\"0\" name=\"G\"/>"));
}

enum { kFirst, kTexture, kPoints, kCurve, kNothing, kPages };

// Everything of a page a user or a caller can see, one line per widget in creation order.
std::string describe(QWidget *root)
{
    QStringList lines;
    std::function<void(QWidget *, int)> walk = [&](QWidget *w, int depth) {
        QString line = QString(depth, QLatin1Char(' ')) + QLatin1String(w->metaObject()->className()) +
                       QStringLiteral(" hidden=%1 enabled=%2 min=%3x%4 max=%5x%6 tip=%7")
                           .arg(w->isHidden())
                           .arg(w->isEnabled())
                           .arg(w->minimumWidth())
                           .arg(w->minimumHeight())
                           .arg(w->maximumWidth())
                           .arg(w->maximumHeight())
                           .arg(w->toolTip());
        if (auto *s = qobject_cast<HDRSlider *>(w))
            line += QStringLiteral(" slider=%1 %2..%3 default=%4")
                        .arg(s->value())
                        .arg(s->minimum())
                        .arg(s->maximum())
                        .arg(double(s->relativeDefaultValue()));
        else if (auto *c = qobject_cast<QComboBox *>(w))
            line += QStringLiteral(" combo=%1/%2").arg(c->currentIndex()).arg(c->count());
        else if (auto *d = qobject_cast<QDoubleSpinBox *>(w))
            line += QStringLiteral(" spin=%1 %2..%3").arg(d->value()).arg(d->minimum()).arg(d->maximum());
        else if (auto *i = qobject_cast<QSpinBox *>(w))
            line += QStringLiteral(" spin=%1 %2..%3").arg(i->value()).arg(i->minimum()).arg(i->maximum());
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            line += QStringLiteral(" button=%1 checked=%2").arg(b->text()).arg(b->isChecked());
        else if (auto *l = qobject_cast<QLabel *>(w))
            line += QStringLiteral(" label=") + l->text();
        if (auto *p = qobject_cast<HDRPositionPicker *>(w)) {
            float v[HDRPositionPicker::kValues];
            p->getValues(v);
            line += QStringLiteral(" values=");
            for (float x : v)
                line += QString::number(double(x)) + QLatin1Char(',');
        }
        lines << line;
        for (QObject *child : w->children())
            if (auto *cw = qobject_cast<QWidget *>(child))
                walk(cw, depth + 1);
    };
    walk(root, 0);
    return lines.join(QLatin1Char('\n')).toStdString();
}

class LazyPages : public CatalogueDock {
protected:
    void SetUp() override
    {
        for (int k = 0; k < MP_TEXTURE_SLOTS; ++k)
            MP_UI_SetTextureUsed(k, 0);
        m_Text = lazyCatalogue();
    }
    void TearDown() override
    {
        g_pCurrentExposureSeries = nullptr;
        m_Eager.reset();
        CatalogueDock::TearDown();
    }

    // The dock as it was when every page was built with the catalogue.
    HDRPostProcessingDockWidget &buildEager()
    {
        HDRPostProcessingDockWidget &lazy = build(&m_Text);
        testing::internal::CaptureStdout();
        m_Eager = std::make_unique<HDRPostProcessingDockWidget>();
        testing::internal::GetCapturedStdout();
        m_Eager->buildAllPages();
        return lazy;
    }

    // One stack row per operator, as a preset brings them.
    static void apply(HDRPostProcessingDockWidget &dock, CPostProcessing &preset,
                      const std::vector<std::pair<int, PPParameterList>> &ops)
    {
        preset.m_vecOperators.clear();
        for (const auto &[index, rows] : ops) {
            SPPOperator op = dock.m_vecCatalogueEntries[index];
            op.Parameters = rows;
            preset.m_vecOperators.append(op);
        }
        dock.applyPostProcessing(&preset);
    }

    static PPParameterList firstRows(float a, float b)
    {
        return {row(eSLIDER, {a}), row(eSLIDER, {b}), row(eCOMBO, {3, 40}), row(eGEO, {})};
    }
    static PPParameterList textureRows(float t, float mix)
    {
        return {row(eSLIDER, {t}), row(eSLIDER, {mix}), row(eCOMBO, {45, 70})};
    }

    QByteArray m_Text;
    std::unique_ptr<HDRPostProcessingDockWidget> m_Eager;
};

TEST_F(LazyPages, NothingIsBuiltBeforeItIsAskedForYetTexturesAndTheLogAreComplete)
{
    HDRPostProcessingDockWidget &dock = build(&m_Text);
    ASSERT_EQ(dock.pageCount(), kPages);
    ASSERT_EQ(dock.m_pFilterStackedWidget->count(), kPages);
    for (int i = 0; i < kPages; ++i) {
        EXPECT_FALSE(dock.isPageBuilt(i)) << i;
        // The frame is there from the start, titled.
        EXPECT_EQ(static_cast<QGroupBox *>(dock.m_pFilterStackedWidget->widget(i))->title(),
                  dock.m_vecCatalogueEntries[i].Name);
    }
    // The main window loads the textures of pages nobody has opened yet.
    for (int k = 0; k < MP_TEXTURE_SLOTS; ++k)
        ASSERT_EQ(MP_UI_GetTextureUsed(k), k >= 700 && k <= 703 ? 1 : 0) << k;
    // The catalogue log counts every element, built or not.
    const std::pair<const char *, const char *> counts[] = {{" eSLIDER ", "(5)"}, {" eCOMBO  ", "(5)"},
                                                            {" eGEO    ", "(3)"}, {" eSPLINE ", "(1)"},
                                                            {" ePOS    ", "(1)"}, {" eLINE   ", "(1)"},
                                                            {" eCOLOR  ", "(1)"}, {" base    ", "(5)"}};
    for (const auto &[label, count] : counts) {
        const std::size_t at = m_strLog.find(label);
        ASSERT_NE(at, std::string::npos) << label << "\n" << m_strLog;
        const std::string line = m_strLog.substr(at, m_strLog.find('\n', at) - at);
        EXPECT_EQ(line.substr(line.size() - 3), count) << line;
    }

    // Asking for one page builds that page alone, once.
    HDRSlider *mix = dock.pageControls(kTexture).sliders.value(1);
    ASSERT_NE(mix, nullptr);
    EXPECT_TRUE(dock.isPageBuilt(kTexture));
    EXPECT_FALSE(dock.isPageBuilt(kFirst));
    EXPECT_EQ(dock.pageControls(kTexture).sliders.value(1), mix);
    EXPECT_EQ(dock.operatorPage(kTexture), dock.m_pFilterStackedWidget->widget(kTexture));
    EXPECT_EQ(dock.operatorPage(kPages), nullptr);
}

TEST_F(LazyPages, PagesBuiltLateEqualPagesBuiltWithTheCatalogue)
{
    HDRPostProcessingDockWidget &lazy = buildEager();
    HDRPostProcessingDockWidget &eager = *m_Eager;
    CExposureSeries series;
    series.m_iWidth = 64;
    series.m_iHeight = 16;

    // The same history on both docks: a preset on a picture, a page opened, a geometry copied, and
    // a later preset without a picture (the pickers keep what the last picture gave them).
    CPostProcessing lazyPreset, eagerPreset;
    for (auto [dock, preset] : {std::pair{&lazy, &lazyPreset}, std::pair{&eager, &eagerPreset}}) {
        g_pCurrentExposureSeries = &series;
        apply(*dock, *preset, {{kFirst, firstRows(0.5f, 0.75f)}, {kTexture, textureRows(0.0f, 0.1f)}});
        dock->pageControls(kFirst).geometryCopyButtons[0]->click();
        g_pCurrentExposureSeries = nullptr;
        apply(*dock, *preset, {{kTexture, textureRows(0.0f, 0.3f)}});
    }
    EXPECT_TRUE(lazy.isPageBuilt(kFirst));
    EXPECT_TRUE(lazy.isPageBuilt(kTexture));
    EXPECT_FALSE(lazy.isPageBuilt(kPoints));
    for (int i = 0; i < kPages; ++i)
        EXPECT_EQ(describe(lazy.operatorPage(i)), describe(eager.operatorPage(i))) << i;
    // What the two histories did show in the built-late pages: the paste button and the picture's shape.
    EXPECT_TRUE(lazy.pageControls(kPoints).geometryPasteButtons[0]->isEnabled());
    EXPECT_EQ(lazy.pageControls(kPoints).positionPickers[0]->m_pSpinBoxes[0]->maximum(), 64);
    EXPECT_EQ(lazy.pageControls(kPoints).positionPickers[0]->m_pSpinBoxes[1]->maximum(), 16);
    EXPECT_EQ(lazy.pageControls(kPoints).linePickers[0]->m_pPictureLabel->height(),
              eager.pageControls(kPoints).linePickers[0]->m_pPictureLabel->height());
}

TEST_F(LazyPages, PresetValuesReachPagesNeverShownAndEditsAndResetsStoreAsBefore)
{
    HDRPostProcessingDockWidget &lazy = buildEager();
    HDRPostProcessingDockWidget &eager = *m_Eager;
    CPostProcessing lazyPreset, eagerPreset;
    for (auto [dock, preset] : {std::pair{&lazy, &lazyPreset}, std::pair{&eager, &eagerPreset}}) {
        apply(*dock, *preset, {{kFirst, firstRows(0.5f, 0.75f)}, {kTexture, textureRows(0.0f, 0.1f)},
                               {kCurve, {row(eSLIDER, {0.9f}), row(eSPLINE, {0, 0, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f,
                                                                          0.7f, 0.8f, 0.9f, 1, 1}),
                                         row(eCOMBO, {1, 100})}},
                               // The last row is selected while the stack fills: its page is built.
                               {kPoints, {row(ePOS, {0.5f, 0.5f}), row(eLINE, {0, 0, 1, 1}),
                                          row(eCOLOR, {0, 0, 1, 0, 0}), row(eCOMBO, {0, 100}), row(eGEO, {})}}});
        // An earlier state brought back (an undo point, the preset's reset) while page 1 was never opened.
        preset->m_vecOperators[1].Parameters = textureRows(0.0f, 0.45f);
        dock->applyPostProcessing(preset);
    }
    EXPECT_TRUE(lazy.isPageBuilt(kPoints));
    EXPECT_FALSE(lazy.isPageBuilt(kTexture));
    EXPECT_FALSE(lazy.isPageBuilt(kCurve));

    for (auto [dock, preset] : {std::pair{&lazy, &lazyPreset}, std::pair{&eager, &eagerPreset}}) {
        SCOPED_TRACE(dock == &lazy ? "lazy" : "eager");
        dock->selectOperator(1);
        const SPPPageControls &texture = dock->pageControls(kTexture);
        EXPECT_NEAR(texture.sliders[1]->relativeValue(), 0.45f, 1e-3);
        EXPECT_EQ(texture.layerCombos[0]->currentData().toInt(), 45);
        EXPECT_EQ(texture.opacitySpinBoxes[0]->value(), 70.0);
        // An edit on the page built just now lands in its row.
        texture.sliders[1]->setRelativeValue(0.8f);
        emit texture.sliders[1]->valueUpdated();
        EXPECT_NEAR(preset->m_vecOperators[1].Parameters[1].fValues[0], 0.8f, 1e-3);
        // A reset of a row whose page was never opened takes that page's defaults.
        dock->resetOperator(dock->m_pChoosenListWidget->item(2));
    }
    EXPECT_TRUE(lazy.isPageBuilt(kCurve));
    ASSERT_EQ(lazyPreset.m_vecOperators.size(), eagerPreset.m_vecOperators.size());
    for (int op = 0; op < lazyPreset.m_vecOperators.size(); ++op)
        for (int r = 0; r < lazyPreset.m_vecOperators[op].Parameters.size(); ++r)
            for (int k = 0; k < 12; ++k)
                EXPECT_EQ(lazyPreset.m_vecOperators[op].Parameters[r].fValues[k],
                          eagerPreset.m_vecOperators[op].Parameters[r].fValues[k])
                    << op << " " << r << " " << k;
    EXPECT_FLOAT_EQ(lazyPreset.m_vecOperators[2].Parameters[0].fValues[0], 0.25f);
}

TEST_F(LazyPages, APageShownBeforeAnyoneAskedComesWhole)
{
    HDRPostProcessingDockWidget &lazy = buildEager();
    HDRPostProcessingDockWidget &eager = *m_Eager;
    for (HDRPostProcessingDockWidget *dock : {&lazy, &eager}) {
        dock->show();
        // Not through a stack row: the stack shows whatever page is current.
        dock->m_pFilterStackedWidget->setCurrentIndex(kCurve);
        dock->m_pFilterStackedWidget->show();
    }
    EXPECT_TRUE(lazy.isPageBuilt(kCurve));
    EXPECT_FALSE(lazy.isPageBuilt(kPoints));
    // Laid out once the events of the show have run, as after any show.
    QCoreApplication::processEvents();
    QGroupBox *page = lazy.operatorPage(kCurve);
    ASSERT_TRUE(page->isVisible());
    const SPPPageControls &shown = lazy.pageControls(kCurve);
    const SPPPageControls &built = eager.pageControls(kCurve);
    EXPECT_FALSE(shown.sliders[0]->isVisible());
    EXPECT_TRUE(shown.splinePickers[0]->isVisible());
    EXPECT_TRUE(shown.layerCombos[0]->isVisible());
    EXPECT_EQ(describe(page), describe(eager.operatorPage(kCurve)));
    // Laid out as the page built with the catalogue.
    EXPECT_EQ(page->size(), eager.operatorPage(kCurve)->size());
    EXPECT_EQ(shown.splinePickers[0]->geometry(), built.splinePickers[0]->geometry());
}

} // namespace

namespace {

// Start-up parses the catalogue ahead on a thread of its own; the dock built from that parse is the
// dock built from the file, parse errors and all, and the parse serves one dock only.
TEST_F(LazyPages, CatalogueParsedAheadBuildsTheSameDock)
{
    // Broken after the second operator: the dock keeps what the parser kept and says where it stopped.
    const QByteArray broken = m_Text.left(m_Text.indexOf("<operator", m_Text.indexOf("MP_texture"))) + "<operator <";
    for (const bool whole : {true, false}) {
        const QByteArray &text = whole ? m_Text : broken;
        build(&text);
        const std::string direct = m_strLog;
        const QStringList kernels = m_Dock->m_lstKnownKernels;
        PPPrepareMainCatalogue();
        // The file stays as it is: rewriting it in place would race the parse reading it.
        build(nullptr);
        EXPECT_EQ(m_Dock->m_lstKnownKernels, kernels);
        EXPECT_EQ(m_Dock->pageCount(), int(kernels.size()));
        const auto errorLine = [](const std::string &log) {
            const std::size_t at = log.find("ERROR in PPOperators.xml: ");
            return at == std::string::npos ? std::string() : log.substr(at, log.find('\n', at) - at);
        };
        EXPECT_EQ(errorLine(m_strLog), errorLine(direct));
        EXPECT_EQ(errorLine(m_strLog).empty(), whole);
    }
}

} // namespace
