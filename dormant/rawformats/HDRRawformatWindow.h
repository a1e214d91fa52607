#pragma once
// The RAW formats window: the camera models whose RAW files the program reads, by producer, also
// handed to the web browser as an HTML page.

#include "gui/HDRInfoDialog.h"

#include <QtCore/QStringList>

class QComboBox;
class QTextEdit;

class HDRRawformatWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    // The decoder's cameras and their producers.
    explicit HDRRawformatWindow(QWidget *parent = nullptr);
    // models: "Producer Model" entries; producers: the first word of each begins its models.
    HDRRawformatWindow(const QStringList &models, const QStringList &producers, QWidget *parent = nullptr);

    // Entry 0 shows all producers, entry 1 separates, entry k + 2 stands for producer k.
    QComboBox *m_pProducerComboBox = nullptr;
    QTextEdit *m_pListView = nullptr;
    QString m_strHtml;
    QStringList m_ModelList;
    QStringList m_ProducerList;

    // Rebuilds the HTML text from the producer box's entry and shows it.
    void buildModelList();

public slots:
    void browserClicked();
    void confirmClicked();
    void producerSelected(int index);
    void done(int r) override;
};
