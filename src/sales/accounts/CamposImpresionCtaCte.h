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

// What a copy row and the run add to the voucher: the copy's name and auxiliary legend, the
// time the run started, how many times it printed again, and the customer's four auxiliary
// fields.
struct CopiaImpresionCtaCte
{
    QString nombre, leyenda, hora;
    int reimpresion = 0;
    std::array<QString, 4> auxiliares;
};

inline constexpr int kTextosCabeceraCtaCte = 77;
inline constexpr int kImportesItemCtaCte = 31;
inline constexpr int kImportesPieCtaCte = 71;
inline constexpr int kTextosPieCtaCte = 57;

// The factor of taxes shown apart: 0 when the prices include them.
double FactorDiscriminaIva(const SesionCtaCteClientes &s);

QStringList TextosCabeceraCtaCte(const SesionCtaCteClientes &s, const Cabecera &c,
                                 const CopiaImpresionCtaCte &copia);
// The amounts of the item section, which only its first line prints.
QList<double> ImportesItemCtaCte(const SesionCtaCteClientes &s, const Cabecera &c);
// The texts of item line n: the concept line it prints.
QStringList TextosItemCtaCte(const QString &lineaConcepto);
QList<double> ImportesPieCtaCte(const SesionCtaCteClientes &s, const Cabecera &c);
QStringList TextosPieCtaCte(const SesionCtaCteClientes &s, const Cabecera &c,
                            const CopiaImpresionCtaCte &copia);

} // namespace CtaCteClientes
