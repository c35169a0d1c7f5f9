#pragma once

#include <QDate>
#include <QString>

#include <functional>

// The batch files with which the tax authority checks the vouchers that suppliers issued: the
// supplier vouchers of a period, those with a printing authorisation in "VALIDAR_NE.TXT" and
// the electronic ones, with their total, in "VALIDAR_CE.TXT".
namespace ValidezComprobantes {

inline constexpr auto kNoElectronicos = QLatin1String("VALIDAR_NE.TXT");
inline constexpr auto kElectronicos = QLatin1String("VALIDAR_CE.TXT");

// The columns of the supplier vouchers that the files read and other folders do not describe.
void RegistroTablas();

// A supplier voucher as the files read it.
struct Comprobante
{
    QString proveedor, codigo, nroReal, letra, fiscal, cai, cuit, clasificacion;
    QDate emision;
    double totalML = 0;
    QString tipo;        // ALFA02 of the voucher code
    QString configurado; // ALFA14 of the voucher code
    QString cuitProveedor;
    // What the printed list shows besides: the voucher's own business name (an occasional
    // supplier's), the supplier's, and the voucher code's description.
    QString razonSocial, razonProveedor, descripcion;
};

// The voucher's record for its file, electronic or not; empty when it is left out (a type the
// authority has no code for, the internal point of sale "8888", a total too wide).
QString Registro(const Comprobante &c, int decimales, bool &electronico);

// The tax number the voucher's record carries, as stored: an occasional supplier's vouchers
// carry the issuer's own.
QString CuitDelEmisor(const Comprobante &c);

// The voucher's line in the printed list of what went into the files, for a voucher whose
// record was written.
QString LineaLista(const Comprobante &c, const QString &pais);

struct Resultado
{
    int noElectronicos = 0;
    int electronicos = 0;
    bool cancelado = false;
};

// Writes both files of the period into the folder (ending in "/"): each is written whole under
// a temporary name and takes its own only at the end, so that a stopped or failed run leaves no
// half file. `cancelo` is asked before each voucher whether the user stopped the run. `listo`,
// when given, is handed each voucher written; false from it stops the run as cancelled (the
// list reached its last page or was aborted), so that the files are never left short of what
// the period holds. False when a file cannot be written (reported under "Abrir Archivo").
bool Genero(const QString &carpeta, const QDate &desde, const QDate &hasta, int decimales,
            const std::function<bool()> &cancelo, Resultado &resultado,
            const std::function<bool(const Comprobante &)> &listo = {});

} // namespace ValidezComprobantes
