#pragma once

#include <QTextEdit>

// The report window's text box. What is pasted or dropped into it keeps its text and its
// formatting but never makes the box read anything: pictures are left out, and a picture,
// style sheet or background named by a path or an address is never fetched. A page copied in
// a browser can name any file (a pipe, a device) there.
class ReportTextBox final : public QTextEdit {
    Q_OBJECT
public:
    explicit ReportTextBox(QWidget* parent = nullptr);

    // Anything the document does not hold itself answers with an empty stand-in.
    QVariant loadResource(int type, const QUrl& name) override;

protected:
    void insertFromMimeData(const QMimeData* source) override;
};
