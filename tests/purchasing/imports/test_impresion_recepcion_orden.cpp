// The print of an import order's reception on each engine, on a direct printer whose port the
// test reads: both layouts (kind "FP", numbered and printed as "IR", with the costed prices in
// both currencies; kind "VM", the movement) against reference lines checked by hand, sheets
// broken with "Transporte" carried, a copy that prints no amounts, the comment asked once
// however many times the print is repeated, and a code that prints nothing.

#include "ComprobanteRecibidoDePrueba.h"
#include "EmpresaActual.h"
#include "EmpresaRecepcionOrden.h"
#include "EstacionDePrueba.h"
#include "ExtremoDelPuerto.h"
#include "FilasDeFormato.h"
#include "ImpresionRecepcionOrden.h"
#include "ImpresorasEstacion.h"
#include "TextoComentario.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace PruebasRecepcionOrden;

class ImpresionRecepcionOrdenPrueba : public EmpresaRecepcionOrden
{
protected:
    void SetUp() override
    {
        EmpresaRecepcionOrden::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        qputenv("TMOX_REGISTRO", m_dir.filePath(QStringLiteral("registro.ini")).toLocal8Bit());
        EmpresaActual = QStringLiteral("Importadora");
        DirectorioEmpresaActual = base->carpeta();
        DatosGenerales.NombreEmpresa = QStringLiteral("Importadora Sur");
        DatosGenerales.MonedaLocal = QStringLiteral("Pesos");
        DatosGenerales.MonedaExt = QStringLiteral("Dolares");
        TextoComentario = {};
        ImpresorasDePrueba::DefinoMatricial();
        m_puerto = m_dir.filePath(QStringLiteral("puerto"));
        RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Matricial"),
                                                 {});
        RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Port"),
                                                 m_puerto);
        filaTablas(QStringLiteral("SI121VM"),
                   funcionTablas({{1, "Movimiento"}, {16, "VM"}, {21, "2"}, {22, "ENN"}}));
        // Format "R", the supplier layout: number and supplier; article, packages, quantity, the
        // unit cost and total in the print currency, the total in the other, the currency's
        // name; the total, the other currency's and the comment's first line.
        formato('R', "C",
                {CampoDeFormato(u'1', 1, "A15", 13), CampoDeFormato(u'1', 16, "A02", 14)});
        formato('R', "I",
                {CampoDeFormato(u'1', 1, "A01", 4), CampoDeFormato(u'1', 6, "N01", 5, u'2'),
                 CampoDeFormato(u'1', 12, "N02", 5, u'2'), CampoDeFormato(u'1', 18, "N06", 8, u'2'),
                 CampoDeFormato(u'1', 27, "N10", 9, u'2'), CampoDeFormato(u'1', 37, "N15", 9, u'2'),
                 CampoDeFormato(u'1', 47, "A10", 7), CampoDeFormato(u'1', 55, "A02", 10)});
        formato('R', "P",
                {CampoDeFormato(u'1', 27, "N10", 9, u'2'), CampoDeFormato(u'1', 37, "N13", 9, u'2'),
                 CampoDeFormato(u'2', 1, "A17", 20)});
        // Format "M", the movement layout: date, number and the order; article, quantity, unit
        // cost, amount, packages and deposit; totals and the rate.
        formato('M', "C",
                {CampoDeFormato(u'1', 1, "A01", 8), CampoDeFormato(u'1', 10, "A03", 13),
                 CampoDeFormato(u'1', 24, "A26", 14)});
        formato('M', "I",
                {CampoDeFormato(u'1', 1, "A01", 4), CampoDeFormato(u'1', 6, "N01", 5, u'2'),
                 CampoDeFormato(u'1', 12, "N02", 8, u'2'), CampoDeFormato(u'1', 21, "N03", 9, u'2'),
                 CampoDeFormato(u'1', 31, "N04", 5, u'2'), CampoDeFormato(u'1', 37, "A05", 8)});
        formato('M', "P",
                {CampoDeFormato(u'1', 6, "N01", 5, u'2'), CampoDeFormato(u'1', 21, "N02", 9, u'2'),
                 CampoDeFormato(u'1', 31, "N03", 6, u'2'), CampoDeFormato(u'2', 1, "A11", 20)});
        filaTablas(QStringLiteral("SI15101"), funcionTablas({{1, "Central"}}));
        ASSERT_TRUE(GraboOrdenImportacion(kOrden));
        ASSERT_TRUE(GraboItemOrden(kOrden, "001", "P1", 2, 20, 5, 100));
        ASSERT_TRUE(GraboItemOrden(kOrden, "002", "NI", 1, 1, 3, 3));
        ASSERT_TRUE(GraboItemOrden(kOrden, "003", "D1", 1, 4, 10, 41));
    }
    void TearDown() override
    {
        TextoComentario = {};
        qunsetenv("TMOX_REGISTRO");
        EmpresaActual.clear();
        DirectorioEmpresaActual.clear();
        EmpresaRecepcionOrden::TearDown();
    }
    void formato(char letra, const char *seccion, const QStringList &entradas)
    {
        for (int i = 0; i < entradas.size(); ++i)
            filaTablas(QStringLiteral("SI641") + QLatin1Char(letra) + QLatin1String(seccion) +
                           QString::number(i + 1).rightJustified(3, u'0'),
                       entradas.at(i));
    }
    // A copy row of the kind and selector on printer 01 in format "R" or "M", with or without
    // amounts, and the item lines a sheet holds plus two.
    void copia(const char *clave, char formatoCopia, const char *valorizada, int profundidad)
    {
        filaTablas(QLatin1String(clave),
                   FilaCodificada({{1, QStringLiteral("ORIGINAL")},
                                   {16, QLatin1String(valorizada)},
                                   {17, QStringLiteral("00")},
                                   {19, QString::number(profundidad).rightJustified(2, u'0')},
                                   {21, QStringLiteral("00")},
                                   {23, QStringLiteral("1")},
                                   {24, QString(QLatin1Char(formatoCopia))},
                                   {25, QStringLiteral("0")},
                                   {26, QStringLiteral("S")},
                                   {72, QStringLiteral("1")}}));
    }
    // The reception of the order by code, its comment given, in the origin and print
    // currencies given; the non-inventory row left at 0.
    RI::SesionRecepcionOrden recepcion(const char *codigo = "IM", const char *origen = "L",
                                       const char *impresion = "L")
    {
        RI::SesionRecepcionOrden s;
        s.cabecera = RecepcionDeOrden(kOrden).cabecera;
        EXPECT_TRUE(RI::LeoCodigoMovimiento(QLatin1String(codigo), s.cabecera.movimiento,
                                            QStringLiteral("T")));
        s.cabecera.monedaOrigen = QLatin1String(origen);
        s.cabecera.monedaImpresion = QLatin1String(impresion);
        s.cabecera.movimiento.depositoPropuesto = QStringLiteral("01");
        RI::CargoItemsRecepcion(s, false, {});
        s.filas[1].cantidad = s.filas[1].bultos = 0;
        s.cabecera.comentario = QStringLiteral("Contenedor 40\r\nsegunda linea");
        return s;
    }
    // The lines the port received while the reception printed, without trailing blanks.
    QStringList imprimo(RI::SesionRecepcionOrden &s, const std::function<void()> &comentario = {})
    {
        ExtremoDelPuerto extremo(m_puerto);
        RI::ImprimoRecepcion(s, comentario);
        return LineasRecortadasDelPuerto(extremo.recibido());
    }

    QTemporaryDir m_dir;
    QString m_puerto;
};

// Kind "FP" on the copy rows of "IR": the supplier's layout, a sheet of two item lines carrying
// the totals in both currencies to the next.
TEST_P(ImpresionRecepcionOrdenPrueba, ElTipoFPImprimeProveedorCostosEnAmbasMonedasYTransporte)
{
    copia("SI141IR11", 'R', "S", 4);
    RI::SesionRecepcionOrden s = recepcion();
    dialogos.respondo(Dialogos::Respuesta::Si);
    const QStringList lineas = imprimo(s);
    // P1: CALCULADO 100 at COTIZ1 1 and rate 100 over 20 units, 500.00 each, 100.00 foreign in
    // all; the non-inventory row at 0 prints without amounts; D1: 41 over 4, 1,025.00 each.
    const QStringList esperadas = {
        QStringLiteral("0001-00000001  Ultramar S.A."),
        QStringLiteral("P1    2,00 20,00   500,00 10.000,00    100,00 Pesos   Perno"),
        QStringLiteral("NI                 300,00                     Pesos   Flete"),
        QStringLiteral("                          10.000,00    100,00         Transporte"),
        QString(),
        QString(),
        QString(),
        QStringLiteral("0001-00000001  Ultramar S.A."),
        QStringLiteral("                          10.000,00    100,00         Transporte"),
        QStringLiteral("D1    1,00  4,00 1.025,00  4.100,00     41,00 Pesos   Motor"),
        QString(),
        QString(),
        QStringLiteral("                          14.100,00    141,00"),
        QStringLiteral("Contenedor 40"),
        QStringLiteral("Importadora Sur"),
    };
    EXPECT_EQ(lineas, esperadas) << lineas.join(u'\n').toStdString();
}

// Printed in foreign currency from local costs: the unit cost divided by the rate, the other
// currency's total the local one; a copy marked "N" prints every amount as 0 and no currency.
TEST_P(ImpresionRecepcionOrdenPrueba, LaMonedaDeImpresionYLaCopiaSinImportes)
{
    struct Caso
    {
        const char *nombre;
        const char *valorizada;
        const char *impresion;
        QString p1, foot;
    };
    const Caso casos[] = {
        {"en dolares", "S", "E",
         QStringLiteral("P1    2,00 20,00     5,00    100,00 10.000,00 Dolares Perno"),
         QStringLiteral("                             141,00 14.100,00")},
        {"sin importes", "N", "L",
         QStringLiteral("P1    2,00 20,00                                      Perno"), QString()},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI141IR11'"));
        copia("SI141IR11", 'R', k.valorizada, 20);
        RI::SesionRecepcionOrden s = recepcion("IM", "L", k.impresion);
        dialogos.respondo(Dialogos::Respuesta::Si);
        const QStringList lineas = imprimo(s);
        ASSERT_GE(lineas.size(), 4);
        EXPECT_EQ(lineas[1], k.p1) << lineas.join(u'\n').toStdString();
        if (k.foot.isEmpty())
            EXPECT_TRUE(lineas.filter(QStringLiteral("141")).isEmpty());
        else
            EXPECT_TRUE(lineas.contains(k.foot)) << lineas.join(u'\n').toStdString();
    }
}

// The slots both receptions' supplier vouchers fill alike, on a valued copy and on one without
// amounts.
TEST_P(ImpresionRecepcionOrdenPrueba, ElComprobanteLlevaCopiaNumeroTransporteYMonedas)
{
    PruebasComprobanteRecibido::DefinoFormato(
        [this](const QString &clave, const QString &funcion) { filaTablas(clave, funcion); });
    ejecuto(QStringLiteral("UPDATE PROVEEDO SET TELEFONOS = '%1' WHERE NUMERO = '0000020'")
                .arg(PruebasComprobanteRecibido::kTelefonos));
    ejecuto(QStringLiteral("UPDATE ARTICULO SET MARCA = 'AC' WHERE NUMERO = 'P1'"));
    for (const bool valorizada : {true, false}) {
        SCOPED_TRACE(valorizada ? "valorizada" : "sin importes");
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI141IR11'"));
        copia("SI141IR11", 'T', valorizada ? "S" : "N", 20);
        RI::SesionRecepcionOrden s = recepcion();
        s.cabecera.transporte = QStringLiteral("05");
        s.filas[0].presentacion = QStringLiteral("CJ");
        dialogos.respondo(Dialogos::Respuesta::Si);
        const QStringList lineas = imprimo(s);
        for (const QString &esperada : PruebasComprobanteRecibido::LineasEsperadas(
                 valorizada, "P1", QStringLiteral("0001-00000001")))
            EXPECT_TRUE(lineas.contains(esperada)) << esperada.toStdString() << "\n"
                                                   << lineas.join(u'\n').toStdString();
    }
}

// "Impresión Correcta ?" answered No prints everything again without asking the comment again;
// the comment edited becomes the reception's. A code without a copies selector prints nothing
// and asks no comment.
TEST_P(ImpresionRecepcionOrdenPrueba, NoAImpresionCorrectaReimprimeConElMismoComentario)
{
    copia("SI141IR11", 'R', "S", 20);
    RI::SesionRecepcionOrden s = recepcion();
    int comentarios = 0;
    const auto comentario = [&comentarios] {
        ++comentarios;
        TextoComentario[50] = QStringLiteral("Otro comentario");
    };
    dialogos.respondo(Dialogos::Respuesta::No);
    dialogos.respondo(Dialogos::Respuesta::Si);
    const QStringList lineas = imprimo(s, comentario);
    EXPECT_EQ(comentarios, 1);
    EXPECT_EQ(lineas.filter(QStringLiteral("0001-00000001")).size(), 2);
    EXPECT_EQ(lineas.filter(QStringLiteral("Otro comentario")).size(), 2);
    EXPECT_EQ(s.cabecera.comentario, QStringLiteral("Otro comentario"));

    s.cabecera.movimiento.copias.clear();
    s.cabecera.comentario.clear();
    dialogos.olvido();
    EXPECT_TRUE(imprimo(s, comentario).isEmpty());
    EXPECT_EQ(comentarios, 1);
    EXPECT_TRUE(s.cabecera.comentario.isEmpty());
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

// Any other kind on its own copy rows: the movement layout.
TEST_P(ImpresionRecepcionOrdenPrueba, ElTipoVMImprimeElMovimiento)
{
    copia("SI141VM21", 'M', "S", 4);
    RI::SesionRecepcionOrden s = recepcion("VM");
    dialogos.respondo(Dialogos::Respuesta::Si);
    const QStringList lineas = imprimo(s);
    // Quantity, unit cost, amount, packages and the entry deposit's name; the carried quantity,
    // amount and packages; the foot's totals and rate.
    const QStringList esperadas = {
        QStringLiteral("02/03/26 0001-00000001 00000001/01/00"),
        QStringLiteral("P1   20,00   500,00 10.000,00  2,00 Central"),
        QStringLiteral("NI           300,00                 Central"),
        QStringLiteral("     20,00          10.000,00  2,00"),
        QString(),
        QString(),
        QString(),
        QStringLiteral("02/03/26 0001-00000001 00000001/01/00"),
        QStringLiteral("     20,00          10.000,00  2,00"),
        QStringLiteral("D1    4,00 1.025,00  4.100,00  1,00 Central"),
        QString(),
        QString(),
        QStringLiteral("     24,00          14.100,00 100,00"),
        QStringLiteral("Contenedor 40"),
        QStringLiteral("Importadora Sur"),
    };
    EXPECT_EQ(lineas, esperadas) << lineas.join(u'\n').toStdString();
}

TMOX_MOTORES_DE_PRUEBA(ImpresionRecepcionOrdenPrueba);

} // namespace
