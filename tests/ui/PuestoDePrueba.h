#pragma once

#include "NumerosYParametros.h"

#include <QTemporaryDir>

// A workstation of a test's own: its settings in a temporary file (with the decimal and thousands
// marks asked for, "," and "." when none), put away with the regional marks when it goes.
class PuestoDePrueba final
{
public:
    explicit PuestoDePrueba(const QString &decimal = QStringLiteral(","),
                            const QString &miles = QStringLiteral("."));
    ~PuestoDePrueba();
    PuestoDePrueba(const PuestoDePrueba &) = delete;
    PuestoDePrueba &operator=(const PuestoDePrueba &) = delete;

    QString carpeta() const { return m_carpeta.path() + QLatin1Char('/'); }

private:
    QTemporaryDir m_carpeta;
    QByteArray m_anterior;
    RutinasGenerales::Marcas m_marcas;
};

// The general data of a company of the country given (its captions and voucher-number masks),
// back to an Argentine one when it goes.
class PaisDePrueba final
{
public:
    PaisDePrueba() = default;
    ~PaisDePrueba() { pongo(QString()); }
    PaisDePrueba(const PaisDePrueba &) = delete;
    PaisDePrueba &operator=(const PaisDePrueba &) = delete;

    void pongo(const QString &letra);
};
