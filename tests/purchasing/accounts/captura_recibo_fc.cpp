// Draws the credit-invoice receipt window on a small SQLite company, a supplier chosen and his
// vouchers in the grid (one with a receipt), and saves it as a PNG image:
// captura_recibo_fc <folder>. Run it under a 1366 x 768 display (Xvfb) to look at the real
// drawing.

#include "BrowseGrid.h"
#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMReciboFC.h"
#include "VentanasDelSistema.h"
#include "clsConexion.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_recibo_fc <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DialogosDePrueba dialogos;
    // The number 000001 is repeated in the voucher insert and in the text typed into the window;
    // the three must match for the vouchers to be found.
    ConexionGestion->Execute(QStringLiteral(
        "INSERT INTO PROVEEDO (NUMERO,RAZONSOC,DIRECCION,LOCALIDAD,CODPOSTAL) VALUES "
        "('000001','DISTRIBUIDORA DEL LITORAL SA','BV. OROÑO 1450','ROSARIO',"
        "'2000')"));
    // Columns in order: internal number, code, voucher number, date, receipt number and total. An
    // empty receipt number means the voucher has none.
    const char *comprobantes[][6] = {
        {"000000000001", "FA", "000100000501", "2026-01-15", "", "1210.00"},
        {"000000000002", "FA", "000100000502", "2026-02-03", "000200000009", "48400.50"},
        {"000000000003", "NC", "000100000077", "2026-02-10", "", "-605.00"}};
    // The one date serves as accounting and issue date, and the due date falls 30 days later:
    // 2026-01-15 gives 2026-02-14. Without a receipt, both its number and its date are bound as
    // NULL; the second voucher gets 000200000009 and 5 February 2026.
    for (const auto &c : comprobantes)
        ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,LETRA,NROREAL,"
                           "FECCONTAB,FECEMISION,FECVENC,NRORECFC,FECSUB,TOTALML,TOTALME) VALUES "
                           "('000001',?,?,'A',?,?,?,?,?,?,?,0)"),
            QVariantList{QString::fromLatin1(c[0]), QString::fromLatin1(c[1]),
                         QString::fromLatin1(c[2]),
                         QDate::fromString(QLatin1String(c[3]), Qt::ISODate),
                         QDate::fromString(QLatin1String(c[3]), Qt::ISODate),
                         QDate::fromString(QLatin1String(c[3]), Qt::ISODate).addDays(30),
                         *c[4] ? QVariant(QString::fromLatin1(c[4])) : QVariant(),
                         *c[4] ? QVariant(QDate(2026, 2, 5)) : QVariant(),
                         QString::fromLatin1(c[5]).toDouble()});
    int estado = 0;
    {
        FRMReciboFC ventana;
        ventana.show();
        // The field is looked up by its object name, and findChild gives null for a name that
        // doesn't exist, so this text has to follow the window's.
        ventana.findChild<QLineEdit *>(QStringLiteral("TXTProveedor"))
            ->setText(QStringLiteral("000001"));
        // Comes after the supplier is typed and before a grid row is chosen, since the vouchers
        // shown depend on that supplier.
        ventana.Continuo();
        ventana.Tabla()->setFilaActual(1);
        if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMReciboFC.png")))
            estado = 1;
    }
    for (const auto &m : dialogos.mostrados())
        std::fprintf(stderr, "%s\n", qPrintable(m.texto));
    // The window is already gone here, its block having ended, and the temporary folder is deleted
    // only after this, on leaving main.
    ConstantesInicio::CierroConexiones();
    return estado;
}
