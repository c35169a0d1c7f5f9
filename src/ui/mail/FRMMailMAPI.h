#pragma once

#include <QDialog>
#include <QStringList>

// The small window "Enviando E-Mail ......." shown while a mail goes out.
class FRMMailMAPI final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMMailMAPI(QWidget *padre = nullptr);

    // Shows the window, sends through RutinasGenerales::EnvioMailMAPI and closes it; the same
    // arguments and result.
    static qint32 Send(const QString &ListName, const QString &Subject, const QString &Body,
                       bool ShowOutlook, QString &MsgError, const QStringList &Attachment);
};
