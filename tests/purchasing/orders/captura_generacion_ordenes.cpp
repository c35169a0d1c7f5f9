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
#include "EmpresaDeOrdenes.h"
#include "EstacionDePrueba.h"
#include "FRMAltaOrdCompras.h"
#include "FilasDeFormato.h"
#include "PerfilUsuario.h"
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
    CargoEmpresaDeOrdenes();
    DatosGenerales.Sucursal = QStringLiteral("0001");
    PerfilUsuario = QStringLiteral("COMPRAS");
    // The deposit, operation and branch the window offers.
    for (const auto &[clave, nombre] :
         {std::pair{"SI15101", "Central"}, std::pair{"SI25101", "Compra local"},
          std::pair{"SI2610001", "Casa Central"}})
        ConexionGestion->Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
            {QLatin1String(clave), FilaCodificada({{1, QString::fromUtf8(nombre)}})});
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
