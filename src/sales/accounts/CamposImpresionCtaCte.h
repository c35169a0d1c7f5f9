#pragma once

#include "SesionCtaCteClientes.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The print fields of a customer voucher entered by hand, apart from the print run: the texts
// of its header and foot and the amounts of its item line and foot, each at the number of the
// field in the voucher formats' catalogue. A field not given stays empty or 0.
namespace CtaCteClientes {

// What a copy row and the run add to the voucher: the copy's name, auxiliary legend and print
// format (its key, whose field widths the amount in words takes), the time the run started, how
// many times it printed again, the customer's four auxiliary fields, and the printing
// authorisation of a voucher not authorised on line.
struct CopiaImpresionCtaCte
{
    QString nombre, leyenda, hora, claveFormato;
    int reimpresion = 0;
    std::array<QString, 4> auxiliares;
    QString cai, vencimientoCai;
};

// The printing authorisation of the range that holds the voucher's number, for a voucher not
// authorised on line, once per print run: an expired one is told and prints empty.
void AutorizacionImpresaCtaCte(const SesionCtaCteClientes &s, const Cabecera &c,
                               CopiaImpresionCtaCte &copia);

inline constexpr int kTextosCabeceraCtaCte = 77;
inline constexpr int kImportesItemCtaCte = 31;
inline constexpr int kImportesPieCtaCte = 71;
inline constexpr int kTextosPieCtaCte = 57;

// The factor of taxes shown apart: 0 when the prices include them.
double FactorDiscriminaIva(const SesionCtaCteClientes &s);

QStringList TextosCabeceraCtaCte(const SesionCtaCteClientes &s, const Cabecera &c,
                                 const CopiaImpresionCtaCte &copia);
// The header texts the paper print and the fiscal printer's voucher share: the firm, the
// customer and its tax data, condition, dates, collection and delivery addresses, seller,
// currency and letter. The other places of t stay as they are.
void CargoTextosClienteCtaCte(QStringList &t, const SesionCtaCteClientes &s, const Cabecera &c);
// The amounts of the item section, which only its first line prints.
QList<double> ImportesItemCtaCte(const SesionCtaCteClientes &s, const Cabecera &c);
// The texts of item line n: the concept line it prints.
QStringList TextosItemCtaCte(const QString &lineaConcepto);
QList<double> ImportesPieCtaCte(const SesionCtaCteClientes &s, const Cabecera &c);
QStringList TextosPieCtaCte(const SesionCtaCteClientes &s, const Cabecera &c,
                            const CopiaImpresionCtaCte &copia);

} // namespace CtaCteClientes
