#pragma once

#include "CorridaListado.h"
#include "PaginasListado.h"
#include "ProyeccionSaldos.h"

#include <QDate>
#include <QString>

#include <array>
#include <functional>

class Recordset;

// What the values and card coupon listings print alike: their pages' heading (the listing date,
// the currency at the title's margin, a centred line under the title), dates on their lines,
// and the projection's six columns of an analysis type.
namespace HojasValores {

QString Blancos(int n);
// DDMMYY, DD/MM/YY and DD/MM/YYYY; blanks for no date.
QString Corta(const QDate &d);
QString Media(const QDate &d);
QString Larga(const QDate &d);

// A row of VALOR as the listings read it: codes and numbers filled to their widths, names and
// the stub as they are, trimmed.
struct Valor
{
    QString codigo, sucursal, numero, talon, codMov, casa, nroMov, clearing, banco, moneda, origen,
        destino, ctaOrigen, ctaDestino, cuit, rechazo, cuotas, autorizacion;
    // Entered, due, and deposited, delivered or presented.
    QDate fecha, vence, deposito;
    double local = 0, extranjero = 0;

    // Where a read of VALOR holds each column a value is made of, found once for the read.
    struct Columnas
    {
        int codigo, sucursal, numero, talon, codMov, casa, nroMov, clearing, banco, moneda;
        int origen, destino, ctaOrigen, ctaDestino, cuit, rechazo, cuotas, autorizacion;
        int fecha, vence, deposito, local, extranjero;

        static Columnas De(const Recordset &rst);
    };

    static Valor De(const Recordset &rst);
    static Valor De(const Recordset &rst, const Columnas &columnas);
};

// The lines a run prints on its pages: each one makes its room first; once the output failed or
// the user interrupted the run, none more.
class Renglones
{
public:
    Renglones(PaginasListado &pag, const std::function<bool()> &interrumpo)
        : m_pag(pag), m_interrumpo(interrumpo)
    {
    }
    bool Linea(const QString &texto, bool nuevaHoja = false)
    {
        m_sigo = m_sigo && m_pag.lugar(nuevaHoja) && m_pag.linea(texto);
        return m_sigo;
    }
    bool Raya() { return Linea(m_pag.raya()); }
    // Asked before each row: false once the user interrupted the run.
    bool Sigo()
    {
        if (m_sigo && m_interrumpo())
            m_sigo = false;
        return m_sigo;
    }
    bool sigo() const { return m_sigo; }

private:
    PaginasListado &m_pag;
    const std::function<bool()> &m_interrumpo;
    bool m_sigo = true;
};

// What a run of these listings works with: the shared output record, the values of the
// listing's currency and its period, an empty lower date standing for 01/01/1900 and an empty
// upper one for 31/12/2099.
class CorridaValores
{
protected:
    CorridaValores(RegistroListado &r, const QString &titulo, const QString &moneda,
                   const QDate &desde, const QDate &hasta);
    ~CorridaValores() = default;

    RegistroListado &m_r;
    CorridaListado::ValoresFondos m_valores;
    int m_dec;
    QDate m_desde, m_hasta;
};

// The pages of `ancho` columns headed by `moneda` at the title's margin and `bajoTitulo`.
FormaPagina Forma(const QString &moneda, const QString &bajoTitulo, int ancho = 131);

using Columnas = std::array<double, 7>; // from 1
// The analysis type as the projections read it: two digits, "00" taken as "01".
QString Analisis(const QString &analisis);
// Whether the analysis type has its head row.
bool ExisteAnalisis(const QString &analisis);
// The columns of the analysis type, counted from `referencia` as `opciones` say; a 999 is no
// "all the rest" here.
ProyeccionSaldos::Cubetas LeoColumnas(const QString &analisis, const QDate &referencia,
                                      ProyeccionSaldos::OpcionesCubetas opciones = {});
// The amount in the first column whose limit is on or after `vence` (an overdue one in the
// first); none after the last.
Columnas EnColumna(double importe, const QDate &vence, const ProyeccionSaldos::Cubetas &c,
                   int decimales);
// A line of the projection: `izquierda` in 29 columns, then each column's text right-aligned in
// 16 after a blank.
QString Fila(const QString &izquierda, const std::array<QString, 7> &textos);
// The amounts under their columns, blank when zero.
QString Cifras(const QString &izquierda, const Columnas &c, int decimales);
// The columns' titles, and their limit dates ending where the columns end.
QString Titulos(const QString &izquierda, const ProyeccionSaldos::Cubetas &c);
QString Limites(const QString &izquierda, const ProyeccionSaldos::Cubetas &c);

} // namespace HojasValores
