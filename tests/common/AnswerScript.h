#pragma once
// Answers the boxes and dialogs a test opens, in order (see gui/ModalAnswers.h for the forms).
// A dialog without an answer fails the test with its title and text and is rejected.

#include "gui/ModalAnswers.h"

#include <gtest/gtest.h>

class AnswerScript {
public:
    explicit AnswerScript(const QStringList &answers = {})
    {
        GUI::SetModalAnswers(answers, [](const QString &title, const QString &text) {
            ADD_FAILURE() << "unanswered dialog \"" << title.toStdString() << "\": " << text.toStdString();
        });
    }
    ~AnswerScript() { GUI::ClearModalAnswers(); }
    AnswerScript(const AnswerScript &) = delete;
    AnswerScript &operator=(const AnswerScript &) = delete;

    int pending() const { return GUI::PendingModalAnswers(); }
};
