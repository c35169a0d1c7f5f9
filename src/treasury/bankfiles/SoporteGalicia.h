#pragma once

#include "SoporteBancos.h"

#include <QString>

#include <functional>

struct RegistroListado;

// Banco Galicia's payments, one file per kind: ordinary cheques "CHEQUES.TXT", deferred ones
// "CHEQUESD.TXT" and credits to Galicia accounts "ACREDITA.TXT", each with its header, in the
// plain layout of 240 characters or the Galicia Office one of 320; transfers to other banks
// "TRANSFBA.TXT" of 150, between "*CP" and "*F". The cheque and credit files are numbered by a
// counter kept in positions 27-28 of the tab's "TBGA101" row.
namespace SoporteGalicia {

struct Parametros
{
    QString nroCliente;                      // the account number at the bank
    QString empresa;                         // the company's code for cheques and credits
    QString empresaTB;                       // its code for transfers
    QString cbu;                             // the CBU of the company's debit account
    QString condicion = QStringLiteral("1"); // of the cheques: "1" A la Orden, "2" No a la Orden
    bool office = false;
};

enum class Clase { Cheque, ChequeDiferido, Acreditacion, Transferencia };

inline const QString kClave = QStringLiteral("TBGA101");

// The line's record; the header of a cheque or credit file; the transfers' header and trailer.
const RegistroFijo::Tabla &Linea(Clase clase, bool office);
const RegistroFijo::Tabla &Cabecera(bool office);
const RegistroFijo::Tabla &CabeceraTransferencias();
const RegistroFijo::Tabla &PieTransferencias();

// The file of a kind.
QString Archivo(Clase clase);

// The last file number given: positions 27-28 of the row, 0 without a row.
int UltimoArchivo();

// The run of the tab: the request's normal and deferred value codes, the bank's forms SB, AC
// and AB; the listing opened on `r`. A completed run stamps its suppliers with the request's
// last day and stores the file number with the marks.
SoporteBancos::Resultado Genero(SoporteBancos::Pedido pedido, const Parametros &parametros,
                                RegistroListado &r, const std::function<bool()> &cancelacionPedida);

} // namespace SoporteGalicia
