#include "document/Project.h"

#include <gtest/gtest.h>

#include <QtCore/QSettings>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

std::vector<int> g_Calls;

class CParticipant : public IProject {
public:
    explicit CParticipant(int id) : m_iId(id) {}
    void SaveProject(QSettings *, const QString &) override { g_Calls.push_back(m_iId); }
    void LoadProject(QSettings *, const QString &folder) override
    {
        g_Calls.push_back(g_bProjectLoading ? m_iId : -m_iId);
        m_Folder = folder;
        if (onLoad)
            onLoad();
    }
    void RegisterAgain() { Register(); }
    int m_iId;
    QString m_Folder;
    std::function<void()> onLoad;
};

class ProjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(g_ProjectParticipants.empty());
        g_Calls.clear();
    }
};

} // namespace

TEST_F(ProjectTest, RegistryKeepsOrderAndEachObjectOnce)
{
    {
        CParticipant a(1), b(2);
        a.RegisterAgain();
        EXPECT_EQ(g_ProjectParticipants, (std::vector<IProject *>{&a, &b}));
        {
            CParticipant c(3);
            IProject::SaveAll(nullptr, QStringLiteral("/data"));
            EXPECT_EQ(g_Calls, (std::vector<int>{1, 2, 3}));
        }
        EXPECT_EQ(g_ProjectParticipants, (std::vector<IProject *>{&a, &b}));
    }
    EXPECT_TRUE(g_ProjectParticipants.empty());
}

TEST_F(ProjectTest, LoadAllSetsTheFlagOnlyWhileItRuns)
{
    IProject::LoadAll(nullptr, QString());
    EXPECT_FALSE(g_bProjectLoading) << "an empty registry still clears the flag";
    CParticipant a(1);
    IProject::LoadAll(nullptr, QStringLiteral("/data/Projekt Ä"));
    EXPECT_EQ(g_Calls, std::vector<int>{1}) << "the participant saw the flag set";
    EXPECT_EQ(a.m_Folder, QStringLiteral("/data/Projekt Ä"));
    EXPECT_FALSE(g_bProjectLoading);
}

// A document created by a participant during the pass is called in that same pass, last.
TEST_F(ProjectTest, ParticipantCreatedDuringLoadIsCalled)
{
    std::unique_ptr<CParticipant> created;
    CParticipant a(1), b(2);
    a.onLoad = [&created] { created = std::make_unique<CParticipant>(9); };
    IProject::LoadAll(nullptr, QString());
    EXPECT_EQ(g_Calls, (std::vector<int>{1, 2, 9}));
    created.reset();
}

TEST_F(ProjectTest, ThrowingParticipantLeavesTheFlagClear)
{
    CParticipant a(1);
    a.onLoad = [] { throw std::runtime_error("damaged project"); };
    EXPECT_THROW(IProject::LoadAll(nullptr, QString()), std::runtime_error);
    EXPECT_FALSE(g_bProjectLoading);
}
