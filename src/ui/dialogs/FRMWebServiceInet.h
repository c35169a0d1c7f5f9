#pragma once

#include <QWidget>

class QLabel;

// The small window that shows what the client web service is doing while it waits for the
// service: built when a request starts, its label following each step, closed when the answer
// is in.
class FRMWebServiceInet final : public QWidget
{
    Q_OBJECT

public:
    explicit FRMWebServiceInet(QWidget *parent = nullptr);
    void Estado(const QString &texto);
    QString EstadoActual() const;

    // Installs the window as the progress of every request of the client.
    static void Instalo();

private:
    QLabel *m_estado;
};
