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
};

// The voucher's record for its file, electronic or not; empty when it is left out (a type the
// authority has no code for, the internal point of sale "8888", a total too wide).
QString Registro(const Comprobante &c, int decimales, bool &electronico);

struct Resultado
{
    int noElectronicos = 0;
    int electronicos = 0;
    bool cancelado = false;
};

// Writes both files of the period into the folder (ending in "/"): each is written whole under
// a temporary name and takes its own only at the end, so that a stopped or failed run leaves no
// half file. `cancelo` is asked before each voucher whether the user stopped the run. False when
// a file cannot be written (reported under "Abrir Archivo").
bool Genero(const QString &carpeta, const QDate &desde, const QDate &hasta, int decimales,
            const std::function<bool()> &cancelo, Resultado &resultado);

} // namespace ValidezComprobantes
