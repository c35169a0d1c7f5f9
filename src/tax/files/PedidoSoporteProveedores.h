#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>

struct RegistroListado;

// What the supplier-side tax-file window hands its writer, read from its controls once its
// accept button has checked them: the writer reads nothing of the window itself.
struct PedidoSoporteProveedores
{
    QDate desde; // the range of the accounting or withholding dates, both ends included
    QDate hasta;
    QString tipo;         // the kind of file, one letter ("A" IVACPR.DAT, "F" IVACPR.340, ...)
    QString jurisdiccion; // for the gross-income files: "BA", "CF", "ME", "SF", "CB" ...
    QString dato;     // which document the national withholding files take: "C" certificate, "O"
                      // payment order
    QString sucursal; // a branch code of 4 characters, or blank for every branch
    QString codigo;   // the regime code of 3 digits, zero-padded by the window
    QString codigos;  // one-character regime codes restricting the gross-income withholdings
    QString carpeta;  // the output folder; the files are written only there
    QString titulo = QStringLiteral("Soportes Magnéticos Proveedores"); // the window's caption
    QDateTime momento; // the run's date and time, written where a file states its creation
    // The control listing's opened output when the user asked for it, else null; the window
    // ends it after the run, kept only when the writer says it printed on it.
    RegistroListado *listado = nullptr;

    // The progress of the run: its rows, once before the first, then a step per row read.
    std::function<void(qint32 filas)> inicioProgreso;
    std::function<void()> avanceProgreso;
    // Whether the user asked to cancel since the last row and confirmed it: the window asks its
    // question on a cancel request and lowers the request, so the run stops without asking.
    std::function<bool()> pidioCancelar;
    // The window's CodigoMovimiento: the voucher code of the first withholding of the kind,
    // supplier, date, payment order and certificate ("" when there is none), for the VAT files
    // by certificate or payment order.
    std::function<QString(const QString &tipo, const QString &proveedor, const QDate &fecha,
                          const QString &ordenPago, const QString &certificado)>
        codigoMovimiento;
};
