// The two windows of the exchange-difference notes and a note they print, saved in a folder
// (run under a display to look at them): the generation window, the printing window with a
// concept typed, and the note printed on the program's PDF printer (FRMImpresionNCND.pdf).

#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "EstacionDePrueba.h"
#include "FRMImpresionNCND.h"
#include "FRMNCNDSaldosImp.h"
#include "FilasDeFormato.h"
#include "GrillaArreglo.h"
#include "ImpresionNotasDiferencia.h"
#include "TablaDeCampos.h"
#include "VentanasConfiguracion.h"
#include "VentanasDelSistema.h"
#include "VentanasVentas.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

// Opens a temporary company, fills it with the codes, formats and vouchers that one debit note
// needs, saves a picture of each window and then prints the note. The settings and table rows go
// in before the windows are built, and the PDF printer is defined before anything prints. The
// print request is taken from the printing window, with its kind, codes and dates then
// overwritten. A capture or print that fails sets the exit status to 1 and lets the rest run; a
// missing folder argument ends with 2 and a company that does not open ends with 1.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_notas_diferencia <carpeta>\n");
        return 2;
    }
    // The slash is added once here, so the file names below are joined straight to the folder:
    // "salida" gives "salida/FRMNCNDSaldosImp.png".
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    // Declared at the level of main so that the folder is removed by its destructor after the
    // connections to the database inside it have been closed at the end.
    QTemporaryDir empresa;
    VentanasConfiguracion::Registro();
    VentanasVentas::Registro();
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.FormatoImportes = QStringLiteral("##########,##0.00");
    DatosGenerales.NombreEmpresa = QStringLiteral("Ferreteria Sur");
    DatosGenerales.MonedaLocal = QStringLiteral("Pesos");
    DatosGenerales.MonedaExt = QStringLiteral("Dolares");
    DatosGenerales.Sucursal = QStringLiteral("0001");
    DatosGenerales.VariosPre = QStringLiteral("S");
    DatosGenerales.NCRExt = QStringLiteral("NC");
    DatosGenerales.NDRExt = QStringLiteral("ND");
    DialogosDePrueba dialogos;
    // The credit code carries a minus at 60 and the debit code leaves that place out; both give 1
    // at 19 and at 21.
    const std::pair<const char *, QString> filas[] = {
        {"SI121NC", FilaCodificada({{1, QStringLiteral("Nota Cred. Dif.")},
                                    {16, QStringLiteral("NC")},
                                    {19, QStringLiteral("1")},
                                    {21, QStringLiteral("1")},
                                    {60, QStringLiteral("-")}})},
        {"SI121ND", FilaCodificada({{1, QStringLiteral("Nota Deb. Dif.")},
                                    {16, QStringLiteral("ND")},
                                    {19, QStringLiteral("1")},
                                    {21, QStringLiteral("1")}})},
        {"SI021C01", FilaCodificada({{1, QStringLiteral("Resp.Inscripto")},
                                     {18, QStringLiteral("A")}})},
        {"SI2610001", QStringLiteral("CASA CENTRAL")},
        {"SI141ND101", FilaCodificada({{1, QStringLiteral("ORIGINAL")},
                                       {16, QStringLiteral("S")},
                                       {17, QStringLiteral("01")},
                                       {19, QStringLiteral("04")},
                                       {21, QStringLiteral("02")},
                                       {23, QStringLiteral("1")},
                                       {24, QStringLiteral("1")},
                                       {25, QStringLiteral("0")},
                                       {72, QStringLiteral("2")}})},
    };
    // The key and the text travel as bound values, so a text may hold quotes or blanks without
    // breaking the statement.
    for (const auto &[clave, funcion] : filas)
        ConexionGestion->Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
                                 {QString::fromLatin1(clave), funcion});
    FormatoDeCaptura("C", {CampoDeFormato(u'1', 1, "A00", 30), CampoDeFormato(u'1', 40, "A14", 15),
                           CampoDeFormato(u'2', 40, "A15", 14), CampoDeFormato(u'3', 1, "A02", 30),
                           CampoDeFormato(u'3', 40, "A17", 8), CampoDeFormato(u'4', 1, "A09", 15),
                           CampoDeFormato(u'4', 40, "A38", 14)});
    FormatoDeCaptura(
        "I", {CampoDeFormato(u'1', 1, "A02", 40), CampoDeFormato(u'1', 50, "N10", 12, u'I')});
    FormatoDeCaptura(
        "P", {CampoDeFormato(u'1', 1, "N11", 12, u'I'), CampoDeFormato(u'1', 15, "N06", 12, u'I'),
              CampoDeFormato(u'1', 30, "N10", 12, u'I'), CampoDeFormato(u'2', 1, "A26", 60)});
    ImpresorasDePrueba::DefinoPdfAutomatico(QStringLiteral("Notas"), carpeta);
    // Adjacent literals are joined by the compiler, so the list holds four statements: the
    // customer, the invoice's head row, the debit note and the note's row under that invoice. The
    // note adds up, 4166.67 + 833.33 = 5000, and its date of 31 March falls inside the range asked
    // for below. The accented name is why each one is read as UTF-8.
    for (const char *s : {
             "INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO,COPIASFACT) VALUES ('0000001',"
             "'Ferretería del Puerto S.A.','01','1')",
             "INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,NROREAL,LETRA,"
             "FECEMISION,MONEDAORIG,TOTALML,SIGNO,SIGNOSALDO) VALUES ('0000001','000100000010',"
             "'FA','000000000000','FA','000100000010','A','2026-01-10','E',30000,1,1)",
             "INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,NROREAL,NROREALCLI,LETRA,"
             "FECEMISION,FECVENC,MONEDAORIG,MONEDAIMP,TOTALML,GRAVT1ML,IVAT1ML,SIGNO,SIGNOSALDO) "
             "VALUES ('0000001','000100000001','ND','000100000001','0000001','A','2026-03-31',"
             "'2026-03-31','L','L',5000,4166.67,833.33,1,1)",
             "INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,NROINTERNO,NROREAL,"
             "LETRA,FECEMISION,FECVENC,MONEDAORIG,TOTALML,SIGNO,SIGNOSALDO) VALUES ('0000001',"
             "'000100000010','FA','000100000001','ND','000100000001','000100000001','A',"
             "'2026-03-31','2026-03-31','L',5000,1,1)",
         })
        ConexionGestion->Execute(QString::fromUtf8(s));
    int estado = 0;
    {
        // The window lives in a block of its own and is destroyed before the printing window is
        // built.
        FRMNCNDSaldosImp generacion;
        generacion.show();
        if (!GuardoCaptura(generacion, carpeta + QStringLiteral("FRMNCNDSaldosImp.png")))
            estado = 1;
    }
    {
        FRMImpresionNCND impresion;
        auto *grilla = impresion.Campos().Control<GrillaArreglo>(QStringLiteral("TBLConceptos"));
        (*grilla->Arreglo())(0, 1) = QStringLiteral("Diferencia de cambio s/ /////////////");
        (*grilla->Arreglo())(1, 1) = QStringLiteral("Cierre de marzo de 2026");
        // The two cells were written to the array behind the grid and not through the grid itself,
        // so it is refreshed before the picture is taken.
        grilla->Refresco();
        impresion.show();
        if (!GuardoCaptura(impresion, carpeta + QStringLiteral("FRMImpresionNCND.png")))
            estado = 1;
        // Taken after the concept is in the grid. Kind, codes and dates are then set by hand so
        // that the request selects the ND note inserted above whatever the window's boxes start
        // with.
        ImpresionNotasDiferencia::Pedido p = impresion.Pedido();
        p.tipo = QStringLiteral("ND");
        p.codigos = {QStringLiteral("ND")};
        p.desde = QDate(2026, 3, 1);
        p.hasta = QDate(2026, 3, 31);
        if (!ImpresionNotasDiferencia::ImprimoNotas(p, {}))
            estado = 1;
    }
    // Messages are collected by the test dialogs, so they are written out here to explain a status
    // other than 0.
    for (const auto &m : dialogos.mostrados())
        std::fprintf(stderr, "%s\n", qPrintable(m.texto));
    ConstantesInicio::CierroConexiones();
    return estado;
}
