#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <functional>

struct EstadoOrdenPago;
namespace PosteoOrdenPago {
struct OrdenAceptada;
}

// The payment advice: a plain-text mail that tells the supplier what an order pays, sent after
// the order was committed to the supplier's payment-advice addresses, through the company's
// mail without showing the mail program.
namespace AvisoDePago {

// What the advice takes from the window besides the order and its state.
struct DatosAviso
{
    bool enviar = false;             // the window's "&Enviar O.P. por E-Mail" box
    QString fechaEmision;            // the issue date as the window shows it
    std::array<QString, 14> titulos; // the captions of the withholding slots 1 to 13
    QString formaPago;               // the supplier's FORMAPAGO
    QString auxiliar3;   // the supplier's AUXILIAR3 (installation ULMA names the bank so)
    QString cuenta;      // the supplier's CUENTA (installation ZOBE: where cheques are collected)
    QString nombreBanco; // the transfer's bank as its box shows it ("001 Banco ...")
    QString textoMoneda1, textoMoneda2; // the bond currencies as their boxes show them
};

// The certificate label of the advice and of the certificates' heads: empty for a transitory
// order or a certificate not taken.
QString NumeroCertificadoEmail(const QString &numero, const QString &tipo, bool definitiva,
                               const QDate &emision);

// The advice's text, each line ending in CR LF; `comentario` closes it when not blank.
QString Cuerpo(const PosteoOrdenPago::OrdenAceptada &o, const EstadoOrdenPago &e,
               const DatosAviso &d, const QString &comentario);

// Installation ZOBE's text of a definitive order: only the first means row, told as where it
// is collected, and the installation's enquiries telephone and hours, its branch addresses
// ("AvisoPago": "TelefonoPagos", "HorarioPagos", "Direccion1" to "Direccion5") to close it.
QString CuerpoNEBRO(const PosteoOrdenPago::OrdenAceptada &o, const EstadoOrdenPago &e,
                    const DatosAviso &d);

// Sends the advice when the box is ticked and the supplier has advice addresses (installation
// ZOBE's own text for a definitive order); `comentario` asks the user for the closing comment.
// A failure to send is shown; the order stands.
void EnviarAvisoDePago(const PosteoOrdenPago::OrdenAceptada &o, const EstadoOrdenPago &e,
                       const DatosAviso &d, const std::function<QString()> &comentario);

} // namespace AvisoDePago
