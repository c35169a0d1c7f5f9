#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

// The simulated fiscal printer of the fixtures (impresora_fiscal.py) on a pseudo-terminal, in a
// process of its own: the test tells it what to do next and reads the packets it received.
class ImpresoraSimulada final
{
public:
    explicit ImpresoraSimulada(const QString &familia);
    ~ImpresoraSimulada();
    ImpresoraSimulada(const ImpresoraSimulada &) = delete;
    ImpresoraSimulada &operator=(const ImpresoraSimulada &) = delete;

    // The device of the line; empty when the printer did not start.
    const QString &dispositivo() const { return m_dispositivo; }
    // One command of the script, in force once it answers.
    bool ordeno(const QString &orden);
    // Every packet it received so far, whole.
    QList<QByteArray> paquetes();

private:
    void leo();

    QProcess m_proceso;
    QString m_dispositivo;
    QStringList m_lineas;
    QByteArray m_resto;
};
