#pragma once

#include "GrabacionMovfdosi.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class ClsMovfdosi;
class ClsPlanctas;
class clsConexion;

// The funds slots of a voucher code's accounts, as its entry model lists them: slot n's
// account, and its cost centre and business area at the places the model keeps them.
namespace CasillasFondos {

QString Cuenta(const QStringList &cuentas, int casilla);
QString Centro(const QStringList &cuentas, int casilla);
QString Area(const QStringList &cuentas, int casilla);
// A line of the amounts on the slot's account, centre and area, on side `dh`, of kind `tipo`.
RenglonMovfdosi Linea(const QStringList &cuentas, double local, double extranjero, int casilla,
                      const QString &tipo, const QString &dh);
// The two lines of a voucher's exchange difference, in local currency for a foreign voucher and
// in foreign currency for a local one: on the party's slot (2 for a foreign voucher, 1 for a
// local one) on side `lado`, as the voucher's own line `comprobante` names it, and on the
// difference account's slot (13, or 41) on the other side, naming no voucher.
std::array<RenglonMovfdosi, 2> DiferenciaCambio(const QStringList &cuentas,
                                                const RenglonMovfdosi &comprobante, bool extranjera,
                                                double diferencia, const QString &lado);

} // namespace CasillasFondos

// A voucher's fund movement as the postings of receipts and payment orders write it, inside
// their transaction: its header, its lines numbered in order (each rounded, a line of no amount
// left out, a negative one on the other side), a blank account told and replaced by the
// undefined account's number, a "*" centre or area taken from the code's, the balance kept, and
// what the conversions leave of it absorbed at the end by the largest line of the vouchers'
// side (the last line when that side has none).
class AsientoFondos final
{
public:
    // What a voucher's movement does in its own way.
    struct Reglas
    {
        // The vouchers' side, whose largest line absorbs the rounding: "H" for a receipt,
        // which credits what it collects, "D" for a payment order, which debits what it pays.
        QString ladoComprobantes;
        // The rate every line takes that carries none of its own; without it such a line takes
        // the rate of its own two amounts.
        std::optional<double> cotizacion;
        // Whether a foreign balance beyond the conversions' cents stays where it is, as the
        // vouchers' own rates left it, instead of being absorbed.
        bool soloCentavosME = false;
    };

    AsientoFondos(clsConexion &cn, CabeceraMovfdosi cabecera, QStringList cuentas, Reglas reglas);

    // A line as it is written: rounded, with its side made to carry it as a positive amount
    // (the local amount decides, the foreign one when there is no local); false for a line of
    // no amount, which is not written.
    static bool Enderezo(RenglonMovfdosi &l);

    // The header row, with its text, its origin and, when given, its code.
    bool GraboCabecera(const QString &texto, const QString &origen,
                       const std::optional<QString> &codigo = std::nullopt);
    // The line written with the next row number; `cuenta` receives its funds account and
    // `escrita` the row as written (its RNG empty when the line had no amount). False at the
    // first failure (told by the connection).
    bool Escribo(RenglonMovfdosi l, ClsPlanctas *cuenta = nullptr, ClsMovfdosi *escrita = nullptr);
    // The balance the conversions left absorbed by its line. False when its statement failed.
    bool Redondeo();

    int Renglones() const { return m_renglon; }
    double SaldoML() const { return m_saldoML; }
    // The row number of the last line written.
    const QString &Ultimo() const { return m_ultimo.rng; }
    // What the user is to be told once the posting's transaction has ended.
    const QStringList &Avisos() const { return m_avisos; }

private:
    // A line written: its row number, side and amounts.
    struct Escrito
    {
        QString rng;
        bool credito = false;
        double local = 0, extranjero = 0;
    };

    clsConexion &m_cn;
    CabeceraMovfdosi m_cabecera;
    QStringList m_cuentas;
    Reglas m_reglas;
    int m_renglon = 0;
    double m_saldoML = 0, m_saldoME = 0;
    Escrito m_ultimo, m_mayor;
    double m_mayorImporte = -1;
    QStringList m_avisos;
};
