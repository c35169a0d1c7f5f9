// Draws the window that generates purchase orders from approved purchase sheets over a small
// SQLite company, before and after a run that prints the order it writes on the program's PDF
// printer: captura_generacion_ordenes <folder> leaves there the window's PNG images and the
// order's PDF (pdftoppm turns its page into an image). Run it under a display (Xvfb) to look at
// the real drawing.

#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "EmpresaDeCaptura.h"
#include "EstacionDePrueba.h"
#include "FRMAltaOrdCompras.h"
#include "FilasDeFormato.h"
#include "PerfilUsuario.h"
#include "RutinasBaseDatos.h"
#include "TablaDeCampos.h"
#include "VentanasCompras.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QCheckBox>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_generacion_ordenes <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    VentanasCompras::Registro();
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DialogosDePrueba dialogos;
    DatosGenerales.NombreEmpresa = QStringLiteral("Ferretería del Sur");
    DatosGenerales.DecimalImporte = DatosGenerales.DecimalPrecios = 2;
    DatosGenerales.FormatoImportes = QStringLiteral("##########,##0.00");
    DatosGenerales.MonedaLocal = QStringLiteral("Pesos");
    DatosGenerales.MonedaExt = QStringLiteral("Dolares");
    DatosGenerales.Sucursal = QStringLiteral("0001");
    PerfilUsuario = QStringLiteral("COMPRAS");
    const auto tabla = [](const QString &clave, const QString &funcion) {
        ConexionGestion->Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (") +
                                 RutinasBaseDatos::ComillasSQL(clave) + QLatin1Char(',') +
                                 RutinasBaseDatos::ComillasSQLExactas(funcion) + QLatin1Char(')'));
    };
    // The families' own rows, which their lists read first.
    for (const char *familia : {"SI07", "SI08", "SI12", "SI25", "SI26"})
        tabla(QLatin1String(familia), QLatin1String(familia));
    tabla(QStringLiteral("SI071001"), QStringLiteral("Expreso Sur"));
    tabla(QStringLiteral("SI08101"), FilaCodificada({{1, QStringLiteral("Contado")}}));
    tabla(QStringLiteral("SI03101"), QStringLiteral("Buenos Aires"));
    // The order code prints on the copies of the order's currency.
    tabla(QStringLiteral("SI15101"), FilaCodificada({{1, QStringLiteral("Central")}}));
    tabla(QStringLiteral("SI25101"), FilaCodificada({{1, QStringLiteral("Compra local")}}));
    tabla(QStringLiteral("SI2610001"), FilaCodificada({{1, QStringLiteral("Casa Central")}}));
    tabla(QStringLiteral("SI12101"), FilaCodificada({{1, QStringLiteral("Orden Compra")},
                                                     {16, QStringLiteral("FP")},
                                                     {19, QStringLiteral("1")},
                                                     {21, QStringLiteral("O")},
                                                     {22, QStringLiteral("E")}}));
    tabla(QStringLiteral("SI021P01"),
          FilaCodificada({{1, QStringLiteral("Inscripto")}, {19, QStringLiteral("AAAAA")}}));
    tabla(QStringLiteral("SI021A01"), FilaCodificada({{1, QStringLiteral("IVA 21")},
                                                      {19, QStringLiteral("DCCCC")},
                                                      {26, QStringLiteral("  21.00")}}));
    tabla(QStringLiteral("SI141OCL01"), FilaCodificada({{1, QStringLiteral("ORIGINAL")},
                                                        {16, QStringLiteral("S")},
                                                        {17, QStringLiteral("01")},
                                                        {19, QStringLiteral("20")},
                                                        {21, QStringLiteral("02")},
                                                        {23, QStringLiteral("1")},
                                                        {24, QStringLiteral("1")},
                                                        {25, QStringLiteral("0")},
                                                        {26, QStringLiteral("S")},
                                                        {72, QStringLiteral("2")}}));
    int n = 0;
    const auto campo = [&](const char *seccion, QChar linea, int columna, const char *id, int largo,
                           QChar decimales = u' ') {
        tabla(QStringLiteral("SI6411") + QLatin1String(seccion) +
                  QString::number(++n).rightJustified(3, u'0'),
              CampoDeFormato(linea, columna, id, largo, decimales));
    };
    campo("C", u'1', 1, "A00", 30);
    campo("C", u'1', 50, "A14", 15);
    campo("C", u'2', 1, "A02", 30);
    campo("C", u'2', 50, "A15", 13);
    campo("C", u'3', 1, "A03", 30);
    campo("C", u'3', 50, "A17", 8);
    campo("C", u'4', 1, "A67", 20);
    campo("I", u'1', 1, "A12", 3);
    campo("I", u'1', 5, "A01", 8);
    campo("I", u'1', 14, "A02", 30);
    campo("I", u'1', 46, "N02", 8, u'C');
    campo("I", u'1', 56, "N06", 10, u'P');
    campo("I", u'1', 68, "N10", 12, u'I');
    campo("P", u'1', 40, "A01", 20);
    campo("P", u'1', 68, "N01", 12, u'I');
    campo("P", u'2', 68, "N06", 12, u'I');
    campo("P", u'3', 68, "N10", 12, u'I');
    const char *const filas[] = {
        "INSERT INTO PROVEEDO (NUMERO,RAZONSOC,DIRECCION,LOCALIDAD,CODPOSTAL,PROVINCIA,IMPUESTO,"
        "CODFACT,CONDCPA,TRANSPORTE) VALUES ('0000001','Metalúrgica Andes','Av. Mitre 1200',"
        "'Avellaneda','1870','01','01','01','01','001')",
        "INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS) VALUES ('A00001','Clavos de 2 "
        "pulgadas','01')",
        "INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS) VALUES ('A00002','Tornillos "
        "autorroscantes','01')",
    };
    for (const char *f : filas)
        ConexionGestion->Execute(QString::fromUtf8(f));
    // Two approved lines of sheet 00000012, to buy from supplier 1.
    for (const auto &[numero, articulo, cantidad, precio] :
         {std::tuple{"000001", "A00001", 10, 100.0}, std::tuple{"000002", "A00002", 250, 1234.5}}) {
        ConexionGestion->Execute(
            QStringLiteral("INSERT INTO REQITEMS (DEPARTAMENTO,NUMERO,ITEM,ARTICULO,COMPRADOR) "
                           "VALUES ('D01',?,'0001',?,'COMPRAS')"),
            {QLatin1String(numero), QLatin1String(articulo)});
        ConexionGestion->Execute(
            QStringLiteral("INSERT INTO REQPROV (DEPARTAMENTO,NUMERO,ITEM,PROVEEDOR,PRESENT,"
                           "BULTOS,CANTIDAD,PRECIO,CONDCOMPRA,ESTADO,NROPCO,COMPRAR,REQAPROB2,"
                           "REQAPROB3,PLANILLA,FECPLANILLA) VALUES ('D01',?,'0001','0000001',"
                           "'UN',?,?,?,'01','C','PCO-7','S','N','N','00000012',?)"),
            {QLatin1String(numero), cantidad, cantidad, precio, QDate::currentDate()});
    }
    ImpresorasDePrueba::DefinoPdfAutomatico(QStringLiteral("Ordenes PDF"), carpeta);

    int estado = 0;
    {
        FRMAltaOrdCompras ventana;
        ventana.show();
        Campos::Tabla &c = ventana.Campos();
        c.Control<ComboMultiColumna>(QStringLiteral("COMDeposito"))->setListIndex(0);
        c.Control<ComboMultiColumna>(QStringLiteral("COMCodMovimiento"))
            ->setValor(QStringLiteral("01"));
        c.Control<ComboMultiColumna>(QStringLiteral("COMOperacion"))->setListIndex(0);
        c.Control<EditTexto>(QStringLiteral("TXTCampo0"))->setText(QStringLiteral("12"));
        c.Control<QCheckBox>(QStringLiteral("CHKImprimir"))->setChecked(true);
        if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMAltaOrdCompras.png")))
            estado = 1;
        dialogos.respondo(Dialogos::Respuesta::Si); // "Impresión Correcta ?"
        ventana.Acepto();
        if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMAltaOrdCompras-Hecha.png")))
            estado = 1;
    }
    for (const auto &m : dialogos.mostrados())
        std::fprintf(stderr, "%s\n", qPrintable(m.texto));
    ConstantesInicio::CierroConexiones();
    return estado;
}
