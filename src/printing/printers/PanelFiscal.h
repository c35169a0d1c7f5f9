#pragma once

#include <QString>
#include <QStringList>

struct RegistroListado;

// The fiscal printers a logical printer may name, the rules of their models, and the four
// commands of the printers window that speak to the printer at once, apart from the window.
namespace PanelFiscal {

QStringList Marcas();
// The brand's models in list order; none for an unknown brand.
QStringList Modelos(const QString &marca);
// Models that print a box, take a logo and a maximum of copies.
bool ConLogo(const QString &modelo);
// Models that may print a box.
bool ConRecuadro(const QString &modelo);
// The characters per inch a model takes when none is chosen.
QString CpiPorDefecto(const QString &modelo);

// The printer's record for a command: no port open, the brand, model and port chosen (the port
// number is its fourth character, 0 when that is not a digit) and the fiscal voucher kind.
RegistroListado Registro(const QString &marca, const QString &modelo, const QString &puerto,
                         const QString &comprobante);

// The communication test: "S", then "P" whatever came of it.
bool Pruebo(RegistroListado &r);
// "S", then "M" with the copies, then "P".
bool CambioCopias(RegistroListado &r, int copias);
// "S", then one "L" per line of the file while they succeed, then "P". Nothing when the file
// cannot be read: its error comes back in `error` and no command is sent.
bool CargoLogo(RegistroListado &r, const QString &archivo, QString &error);
// "S", then "B", then "P".
bool BorroLogo(RegistroListado &r);

} // namespace PanelFiscal
