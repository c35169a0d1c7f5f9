// Draws the batch windows of the customer account on a small SQLite company: the
// re-application of a receipt's row, in its single and its multiple mode, the balance
// adjustment notes, the invoice documentation and the account purge of either side; and saves
// them as PNG images:
// captura_lotes_ctacte <folder>. Run it under a 1366 x 768 display (Xvfb) to look at the real
// drawing.

#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMDepuracionCtaCte.h"
#include "FRMDocumentacionFacturas.h"
#include "FRMNCNDAjustesSaldosCltes.h"
#include "FRMReaplicacion.h"
#include "NumerosYParametros.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_lotes_ctacte <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.Sucursal = QStringLiteral("0001");
    DatosGenerales.IngresaSucursal = QStringLiteral("S");
    DialogosDePrueba dialogos;
    const char *filas[][2] = {
        {"SI121FA", "Factura        FC 1"}, {"SI121RB", "Recibo         RC 1"},
        {"SI121NC", "Nota Credito   NC 2"}, {"SI121ND", "Nota Debito    ND 2"},
        {"SI121DO", "Documento      DC 2"}, {"SI2610001", "Casa Central"},
    };
    for (const auto &[clave, funcion] : filas)
        ConexionGestion->Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
            QVariantList{QString::fromUtf8(clave), QString::fromUtf8(funcion).leftJustified(100)});
    ConexionGestion->Execute(QStringLiteral(
        "INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,NROINTERNO,TOTALML,"
        "TOTALME,MONEDAORIG,SIGNO,SIGNOSALDO) VALUES ('0000001','000100000101','FA',"
        "'000100000007','RB','000100000007',1500.5,750.25,'L',-1,1)"));

    auto &p = RutinasGenerales::ParametrosTexto;
    p[0] = QStringLiteral("0000001");
    p[1] = QStringLiteral("000100000101");
    p[2] = QStringLiteral("FA");
    p[3] = QStringLiteral("000100000007");
    p[4] = QStringLiteral("RB");
    p[5] = QStringLiteral("C");
    int estado = 0;
    for (const char *modo : {"N", "S"}) {
        p[7] = QLatin1String(modo);
        FRMReaplicacion ventana;
        ventana.show();
        if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMReaplicacion") +
                                        QLatin1String(modo) + QStringLiteral(".png")))
            estado = 1;
    }
    {
        FRMNCNDAjustesSaldosCltes ventana;
        ventana.show();
        if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMNCNDAjustesSaldosCltes.png")))
            estado = 1;
    }
    {
        FRMDocumentacionFacturas ventana;
        ventana.show();
        if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMDocumentacionFacturas.png")))
            estado = 1;
    }
    // The purge of the accounts of each side.
    for (const char *lado : {"C", "P"}) {
        ParametroFormulario = QLatin1String(lado);
        FRMDepuracionCtaCte ventana;
        ventana.show();
        if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMDepuracionCtaCte") +
                                        QLatin1String(lado) + QStringLiteral(".png")))
            estado = 1;
    }
    for (const auto &m : dialogos.mostrados())
        std::fprintf(stderr, "%s\n", qPrintable(m.texto));
    ConstantesInicio::CierroConexiones();
    return estado;
}
