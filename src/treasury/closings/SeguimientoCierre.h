#pragma once

#include "Dialogos.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <algorithm>
#include <functional>

// What a closing run tells its window while it goes, and how it learns that the user asked it
// to stop. Every part may be left empty: the runs work without a window.
namespace Cierres {

struct Seguimiento
{
    // True once the user asked to stop; asked between records, after the window's events ran.
    std::function<bool()> cancelo;
    // The movement being read: its date, its voucher (code, branch and number), the line count
    // and the funds account.
    std::function<void(const QDate &fecha, const QString &comprobante, int renglones,
                       const QString &cuenta)>
        movimiento;
    // A counter of the counters panel by its caption ("Agregados", "Movtos", ...).
    std::function<void(const QString &contador, int valor)> contador;
    // The share of the work done, in whole percent.
    std::function<void(int porcentaje)> avance;
    // The status text of the "Proceso" panel.
    std::function<void(const QString &estado)> estado;

    bool Cancelado() const
    {
        QCoreApplication::processEvents();
        return cancelo && cancelo();
    }
    void Movimiento(const QDate &fecha, const QString &comprobante, int renglones,
                    const QString &cuenta) const
    {
        if (movimiento)
            movimiento(fecha, comprobante, renglones, cuenta);
    }
    void Contador(const QString &nombre, int valor) const
    {
        if (contador)
            contador(nombre, valor);
    }
    void Avance(qint64 hechos, qint64 total) const
    {
        if (avance && total > 0)
            avance(int(std::min<qint64>(100, hechos * 100 / total)));
    }
    void Estado(const QString &texto) const
    {
        if (estado)
            estado(texto);
    }
};

// The digits of a typed number zero-padded on the left to its width.
inline QString ConCeros(const QString &texto, int ancho)
{
    return texto.trimmed().rightJustified(ancho, QLatin1Char('0'));
}

// A file of the closings that could not be written, told under the run's title.
inline void AvisoArchivo(const QString &ruta, const QString &motivo, const QString &titulo)
{
    Dialogos::MsgBox(QStringLiteral("No se puede grabar el archivo ") + ruta +
                         QStringLiteral(": ") + motivo,
                     Dialogos::Icono::Critico, titulo);
}

} // namespace Cierres
