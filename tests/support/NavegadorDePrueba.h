#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

// Stands for the workstation's browser in a test: while it lives, the pages the program opens
// (http, https, and the schemes it must never hand over) are recorded instead of opened.
class NavegadorDePrueba final : public QObject
{
    Q_OBJECT
public:
    NavegadorDePrueba();
    ~NavegadorDePrueba() override;

    const QList<QUrl> &abiertas() const { return m_abiertas; }

public Q_SLOTS:
    void abro(const QUrl &url) { m_abiertas.append(url); }

private:
    QList<QUrl> m_abiertas;
};
