// The print of a purchase order on the copy rows of code "OC", on each engine: the header,
// the items of a fixed area with "Transporte" carrying the net amount to the next sheet, the
// foot's total, a copy without amounts, the print currency against the order's, the question
// of an order saved again and the reprint's legend, installation SULD's item texts; the copies
// marked for mail reach the supplier's address only once the paper is right, every line of them.

#include "../../common/DatosGeneralesDePrueba.h"
#include "Conexiones.h"
#include "CopiaDeOrden.h"
#include "CorreoDeVentas.h"
#include "DatosGenerales.h"
#include "DocumentoOrdenCompra.h"
#include "EstacionDePrueba.h"
#include "ExtremoDelPuerto.h"
#include "FilasDeFormato.h"
#include "ImpresionOrdenCompra.h"
#include "RutinasBaseDatos.h"
#include "ServidorSmtpDePrueba.h"
#include "TextoComentario.h"
#include "clsConexion.h"

#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using namespace OrdenesCompra;

class ImpresionOrdenesCompra : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        LimpioDatosGenerales();
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferreteria Sur");
        DatosGenerales.DecimalImporte = DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.DecimalCantidades = 2;
        DatosGenerales.MonedaLocal = QStringLiteral("Pesos");
        DatosGenerales.MonedaExt = QStringLiteral("Dolares");
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,IMPUESTO) VALUES "
                               "('0000042','Proveedor SA','01')"));
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS) VALUES "
                               "('A1','Tornillo','01')"));
        filaTablas(QStringLiteral("SI021A01"),
                   funcionTablas({{1, "IVA 21"}, {19, "DCCCC"}, {26, "  21.00"}}));
        m_puerto = definoMatricialEnPuerto();
        const auto formato = [this](const char *seccion, const QStringList &entradas) {
            formatoDePrueba(QStringLiteral("1"), seccion, entradas);
        };
        // The number, the copy, the print currency and the reprint's legend; article,
        // description, units and net amount per item; the total at the foot.
        formato("C", {CampoDeFormato(u'1', 1, "A15", 13), CampoDeFormato(u'1', 16, "A14", 10),
                      CampoDeFormato(u'1', 28, "A27", 8), CampoDeFormato(u'1', 38, "A67", 17)});
        formato("I", {CampoDeFormato(u'1', 1, "A01", 4), CampoDeFormato(u'1', 6, "A02", 10),
                      CampoDeFormato(u'1', 20, "N02", 6, u'C'),
                      CampoDeFormato(u'1', 30, "N10", 10, u'I')});
        formato("P",
                {CampoDeFormato(u'1', 1, "A00", 14), CampoDeFormato(u'1', 30, "N10", 10, u'I')});
        copia("01", "ORIGINAL", "S", false);
    }
    void TearDown() override
    {
        LimpioDatosGenerales();
        EstacionDePrueba::TearDown();
    }
    // A copy row of letter "1" on printer 01: ten item lines, one copy; or by mail.
    void copia(const char *secuencia, const char *nombre, const char *valorizada, bool mail,
               const char *lineasItems = "10")
    {
        filaTablas(QStringLiteral("SI141OC1") + QLatin1String(secuencia),
                   CopiaDeOrden(nombre, valorizada, mail, lineasItems));
    }
    // Order 0001-00000012 of `items` items of one unit at 10, local, at a frozen rate of 1.
    std::unique_ptr<DocumentoOrdenCompra> orden(int items)
    {
        auto d = std::make_unique<DocumentoOrdenCompra>();
        d->accion = QStringLiteral("N");
        EXPECT_TRUE(d->proveedor.Leer(QStringLiteral("0000042")));
        Cabecera &c = d->cabecera;
        c.proveedor = QStringLiteral("0000042");
        c.razonSocial = QStringLiteral("Proveedor SA");
        c.sucursal = QStringLiteral("0001");
        c.numero = QStringLiteral("00000012");
        c.emision = c.recepcion = QDate(2026, 3, 10);
        c.congelaCotizacion = true;
        c.cotizacion = 1;
        d->codigo.nombre = QStringLiteral("ORDEN");
        d->codigo.formatoMoneda = QStringLiteral("1");
        for (int slot = 1; slot <= 2; ++slot)
            for (int linea = 1; linea <= 5; ++linea)
                d->totales.impuestos.letras[std::size_t(slot)][std::size_t(linea)] =
                    QStringLiteral("A");
        for (int i = 0; i < items; ++i) {
            FilaOrden &f = d->items.filas[std::size_t(i)];
            f.item = QString::number(i + 1).rightJustified(3, u'0');
            f.articulo = QStringLiteral("A1");
            f.descripcion = QStringLiteral("Tornillo");
            f.impuestos = QStringLiteral("01");
            f.pedido = f.bultosPedidos = 1;
            f.precio = 10;
            d->items.Tomo(i, f.item);
        }
        return d;
    }
    static QStringList lineas(const QString &texto)
    {
        QStringList l;
        for (const QString &x :
             texto.split(QRegularExpression(QStringLiteral("[\\r\\n\\f]+")), Qt::SkipEmptyParts))
            if (!x.trimmed().isEmpty())
                l << x.trimmed();
        return l;
    }
    QStringList impreso(DocumentoOrdenCompra &d, const PidoComentario &comentario = {})
    {
        ExtremoDelPuerto extremo(m_puerto);
        ImprimoOrden(d, comentario);
        return lineas(QString::fromLatin1(extremo.recibido()));
    }
    QString m_puerto;
};

TEST_P(ImpresionOrdenesCompra, LosItemsLlenanSuAreaYElTransporteLlevaElNetoALaHojaSiguiente)
{
    auto d = orden(20);
    dialogos.respondo(Dialogos::Respuesta::Si); // "Impresión Correcta ?"
    const QStringList l = impreso(*d);
    ASSERT_FALSE(l.isEmpty());
    EXPECT_TRUE(l.first().endsWith(QStringLiteral("0001-00000012  ORIGINAL    Pesos")))
        << l.first().toStdString();
    EXPECT_EQ(l.count(QStringLiteral("A1   Tornillo        1,00         10,00")), 20);
    // Ten lines of items, two kept for the carried line: eight items on the first sheet, and
    // after the carried line seven on each sheet that follows.
    EXPECT_EQ(l.filter(QStringLiteral("Transporte")),
              (QStringList{QStringLiteral("Transporte                   80,00"),
                           QStringLiteral("Transporte                   80,00"),
                           QStringLiteral("Transporte                  150,00"),
                           QStringLiteral("Transporte                  150,00")}))
        << l.join(QLatin1Char('\n')).toStdString();
    // The foot: the company's name and the total with its VAT; a new order has no legend.
    EXPECT_EQ(l.last(), QStringLiteral("Ferreteria Sur                   242,00"));
    EXPECT_TRUE(l.filter(QStringLiteral("REIMPRESION")).isEmpty());
}

// Installation SULD: the texts kept for an item print under it, each that is not blank on a line
// of its own in the item's text 2, and add nothing to the total.
TEST_P(ImpresionOrdenesCompra, EnSuldLosTextosDeCadaItemSeImprimenDebajoDeEl)
{
    DatosGenerales.NMOD = QStringLiteral("SULD");
    Gestion().NMOD = DatosGenerales.NMOD;
    ejecuto(QStringLiteral("INSERT INTO SULD (TIPO,PROVEEDOR,ORDENCOMPRA,ITEM,TEXTO01,TEXTO02,"
                           "TEXTO03) VALUES ('O','0000042','000100000012','02','Rosca fina',"
                           "'   ','Caja')"));
    // Another order's texts stay with it.
    ejecuto(QStringLiteral("INSERT INTO SULD (TIPO,PROVEEDOR,ORDENCOMPRA,ITEM,TEXTO01) VALUES "
                           "('O','0000042','000100000013','01','Ajena')"));
    auto d = orden(2);
    dialogos.respondo(Dialogos::Respuesta::Si);
    const QStringList l = impreso(*d);
    Gestion().NMOD.clear();
    const qsizetype segundo =
        l.lastIndexOf(QStringLiteral("A1   Tornillo        1,00         10,00"));
    ASSERT_GE(segundo, 0) << l.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(l.mid(segundo + 1, 2),
              (QStringList{QStringLiteral("Rosca fina"), QStringLiteral("Caja")}))
        << l.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(l.count(QStringLiteral("A1   Tornillo        1,00         10,00")), 2);
    EXPECT_TRUE(l.filter(QStringLiteral("Ajena")).isEmpty());
    EXPECT_EQ(l.last(), QStringLiteral("Ferreteria Sur                    24,20"));
}

// Installation SULD asks its comment twice before printing, each time on an empty buffer, and
// the eight lines take foot slots 29 to 36; elsewhere nothing is asked.
TEST_P(ImpresionOrdenesCompra, EnSuldDosComentariosLlenanLasOchoLineasDelPie)
{
    filaTablas(QStringLiteral("SI6411P003"), CampoDeFormato(u'2', 1, "A29", 6));
    filaTablas(QStringLiteral("SI6411P004"), CampoDeFormato(u'2', 8, "A33", 6));
    filaTablas(QStringLiteral("SI6411P005"), CampoDeFormato(u'2', 15, "A36", 6));
    const QStringList respuestas[] = {{"Uno", "Dos", "Tres", "Cuatro"},
                                      {"Cinco", "Seis", "Siete", "Ocho"}};
    for (const char *instalacion : {"SULD", "DAST"}) {
        SCOPED_TRACE(instalacion);
        DatosGenerales.NMOD = Gestion().NMOD = QLatin1String(instalacion);
        int veces = 0;
        QStringList hallado;
        const PidoComentario comentario = [&] {
            for (int i = 0; i < 4; ++i)
                hallado << TextoComentario[std::size_t(i)];
            const QStringList &l = respuestas[std::min(veces++, 1)];
            for (int i = 0; i < 4; ++i)
                TextoComentario[std::size_t(i)] = l[i];
        };
        TextoComentario[0] = QStringLiteral("Anterior");
        auto d = orden(1);
        dialogos.respondo(Dialogos::Respuesta::Si);
        const QStringList l = impreso(*d, comentario);
        Gestion().NMOD.clear();
        const bool suld = QLatin1String(instalacion) == QLatin1String("SULD");
        EXPECT_EQ(veces, suld ? 2 : 0);
        EXPECT_EQ(hallado, suld ? QStringList(8) : QStringList());
        EXPECT_EQ(l.contains(QStringLiteral("Uno    Cinco  Ocho")), suld)
            << l.join(QLatin1Char('\n')).toStdString();
    }
}

// Installation YELB prints the item's spare column in item slot 19; elsewhere it stays blank.
TEST_P(ImpresionOrdenesCompra, EnYelbElItemImprimeSuColumnaLibre)
{
    filaTablas(QStringLiteral("SI6411I005"), CampoDeFormato(u'1', 42, "A19", 8));
    for (const char *instalacion : {"YELB", "SULD"}) {
        SCOPED_TRACE(instalacion);
        DatosGenerales.NMOD = Gestion().NMOD = QLatin1String(instalacion);
        auto d = orden(1);
        d->items.filas[0].filler = QStringLiteral("OT-55");
        dialogos.respondo(Dialogos::Respuesta::Si);
        const QStringList l = impreso(*d);
        Gestion().NMOD.clear();
        const QString item = QStringLiteral("A1   Tornillo        1,00         10,00");
        EXPECT_TRUE(l.contains(QLatin1String(instalacion) == QLatin1String("YELB")
                                   ? item + QStringLiteral("  OT-55")
                                   : item))
            << l.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_P(ImpresionOrdenesCompra, LaMonedaDeImpresionConvierteLosImportesYUnaCopiaSinPreciosVaEnCero)
{
    const struct
    {
        const char *nombre;
        const char *valorizada;
        const char *monedaImpresion;
        bool congelada;
        double cotizacion;
        const char *item, *pie;
    } casos[] = {
        {"local", "S", "L", true, 4, "A1   Tornillo        1,00         10,00",
         "Ferreteria Sur                    12,10"},
        {"en dolares a 4", "S", "E", true, 4, "A1   Tornillo        1,00          2,50",
         "Ferreteria Sur                     3,03"},
        // No rate of the day: the rate is 1.
        {"en dolares sin cotizacion", "S", "E", false, 0, "A1   Tornillo        1,00         10,00",
         "Ferreteria Sur                    12,10"},
        // Every amount at 0, which the format prints blank.
        {"sin precios", "N", "L", true, 4, "A1   Tornillo        1,00", "Ferreteria Sur"},
    };
    for (const auto &c : casos) {
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI141OC1%'"));
        copia("01", "ORIGINAL", c.valorizada, false);
        auto d = orden(1);
        d->cabecera.monedaImpresion = QLatin1String(c.monedaImpresion);
        d->cabecera.congelaCotizacion = c.congelada;
        d->cabecera.cotizacion = c.cotizacion;
        dialogos.respondo(Dialogos::Respuesta::Si);
        const QStringList l = impreso(*d);
        EXPECT_TRUE(l.contains(QLatin1String(c.item))) << c.nombre << "\n"
                                                       << l.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(l.value(l.size() - 1), QLatin1String(c.pie)) << c.nombre;
    }
}

// The total in words wraps over the widths the copy's format gives the foot's three lines.
TEST_P(ImpresionOrdenesCompra, ElTotalEnLetrasOcupaLosRenglonesDelAnchoDelFormato)
{
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI6411P%'"));
    formatoDePrueba(QStringLiteral("1"), "P",
                    {CampoDeFormato(u'1', 1, "A00", 14), CampoDeFormato(u'2', 1, "A26", 12),
                     CampoDeFormato(u'3', 1, "A27", 12), CampoDeFormato(u'4', 1, "A28", 12)});
    auto d = orden(1);
    dialogos.respondo(Dialogos::Respuesta::Si);
    const QStringList l = impreso(*d);
    // 12,10 in words, each line at most 12 wide (the default width would take it in one).
    EXPECT_EQ(l.mid(l.size() - 2), (QStringList{"DOCE Pesos", "CON 10/100"}))
        << l.join(u'\n').toStdString();
}

TEST_P(ImpresionOrdenesCompra, UnaOrdenModificadaPreguntaYLaReimpresionLlevaSuLeyenda)
{
    auto d = orden(1);
    d->accion = QStringLiteral("M");
    dialogos.respondo(Dialogos::Respuesta::No);
    EXPECT_TRUE(impreso(*d).isEmpty());
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Desea Reimprimir el Comprobante ?."));

    // From the list: at once, with the legend; No to "Impresión Correcta ?" prints it again.
    d->accion = QStringLiteral("I");
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::No);
    dialogos.respondo(Dialogos::Respuesta::Si);
    const QStringList l = impreso(*d);
    EXPECT_EQ(l.filter(QStringLiteral("** REIMPRESION **")).size(), 2);
    for (const auto &m : dialogos.mostrados())
        EXPECT_NE(m.texto, QStringLiteral("Desea Reimprimir el Comprobante ?."));

    // Without copy rows for its letter nothing prints, and nothing is asked.
    d->codigo.formatoMoneda = QStringLiteral("9");
    dialogos.olvido();
    EXPECT_TRUE(impreso(*d).isEmpty());
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(ImpresionOrdenesCompra, LaLeyendaLlenaElAreaDeItemsYCierraConLaEmpresa)
{
    auto d = orden(1);
    d->cabecera.entrega = QStringLiteral("Deposito Norte");
    EXPECT_FALSE(LeyendaAPedir(*d)) << "without rows of copies 9 nothing is asked";
    // Rows of copies 9 read their second half: no gap, four legend lines, two after the foot,
    // one copy of format 2 on printer 01; the dialog offers three lines.
    filaTablas(QStringLiteral("SI141OC901"), FilaCodificada({{1, QStringLiteral("LEYENDA")},
                                                             {19, QStringLiteral("03")},
                                                             {44, QStringLiteral("00")},
                                                             {46, QStringLiteral("04")},
                                                             {48, QStringLiteral("02")},
                                                             {50, QStringLiteral("1")},
                                                             {51, QStringLiteral("2")},
                                                             {52, QStringLiteral("0")},
                                                             {53, QStringLiteral("S")},
                                                             {73, QStringLiteral("1")}}));
    filaTablas(QStringLiteral("SI6412C001"), CampoDeFormato(u'1', 1, "A15", 13));
    filaTablas(QStringLiteral("SI6412C002"), CampoDeFormato(u'1', 16, "A14", 10));
    filaTablas(QStringLiteral("SI6412I001"), CampoDeFormato(u'1', 1, "A02", 30));
    filaTablas(QStringLiteral("SI6412P001"), CampoDeFormato(u'1', 1, "A16", 20));
    const std::optional<PedidoLeyenda> pedido = LeyendaAPedir(*d);
    ASSERT_TRUE(pedido);
    EXPECT_EQ(pedido->titulo, QStringLiteral("LEYENDA"));
    EXPECT_EQ(pedido->lineas, 3);

    dialogos.respondo(Dialogos::Respuesta::Si); // "Impresión Correcta ?"
    QByteArray recibido;
    {
        ExtremoDelPuerto extremo(m_puerto);
        ImprimoLeyenda(
            *d, {QStringLiteral("Entregar en planta   "), {}, QStringLiteral("Horario 8-12")});
        recibido = extremo.recibido();
    }
    QStringList l = QString::fromLatin1(recibido).split(QStringLiteral("\r\n"));
    const auto desde = std::find_if(l.begin(), l.end(), [](const QString &x) {
        return x.endsWith(QLatin1String("0001-00000012  LEYENDA"));
    });
    ASSERT_NE(desde, l.end()) << QString::fromLatin1(recibido).toStdString();
    // The legend's lines, blank ones too, the whole item area, then the foot and the company's
    // name, which no line printed.
    const QStringList copia(desde + 1, std::min(desde + 7, l.end()));
    EXPECT_EQ(copia,
              (QStringList{QStringLiteral("Entregar en planta"), QString(),
                           QStringLiteral("Horario 8-12"), QString(),
                           QStringLiteral("Deposito Norte"), QStringLiteral("Ferreteria Sur")}))
        << QString::fromLatin1(recibido).toStdString();
}

TEST_P(ImpresionOrdenesCompra, ConTallesCadaItemImprimeLoPendienteDeCadaTalleDeSuCurva)
{
    ejecuto(QStringLiteral("UPDATE ARTICULO SET CODTALLE = 'C1'"));
    filaTablas(QStringLiteral("SI191C1"), QStringLiteral("Calzado"));
    filaTablas(QStringLiteral("SI191C1   1"), QStringLiteral("  38  39  40"));
    filaTablas(QStringLiteral("SI6411I005"), CampoDeFormato(u'2', 1, "A16", 8));
    filaTablas(QStringLiteral("SI6411I006"), CampoDeFormato(u'2', 10, "A18", 12));
    const bool talle = Gestion().Talle;
    Gestion().Talle = true;
    auto d = orden(1);
    FilaOrden &f = d->items.filas[0];
    f.tallesPedidos[0] = 2;
    f.tallesPedidos[1] = 3;
    f.tallesRecibidos[1] = 1;
    dialogos.respondo(Dialogos::Respuesta::Si);
    const QStringList l = impreso(*d);
    Gestion().Talle = talle;
    EXPECT_TRUE(l.contains(QStringLiteral("Calzado  2,002,00"))) << l.join(u'\n').toStdString();
}

// The same company with the logged user's mail server: a local SMTP server that keeps what it
// receives.
class CopiasPorMailOrdenCompra : public ConCorreoDeVentas<ImpresionOrdenesCompra>
{
};

TEST_P(CopiasPorMailOrdenCompra, LaCopiaPorMailSaleTrasElSiConTodasSusLineas)
{
    // Every item on two lines, with no limit of lines: 300 items are 600 lines of the mail.
    filaTablas(QStringLiteral("SI6411I005"), CampoDeFormato(u'2', 1, "A12", 3));
    copia("02", "PROVEEDOR", "S", true, "00");
    auto d = orden(300);
    d->emails = QStringLiteral("compras@proveedor.com");
    dialogos.respondo(Dialogos::Respuesta::No); // "Impresión Correcta ?": the paper again
    dialogos.respondo(Dialogos::Respuesta::Si);
    impreso(*d);
    const QList<QJsonObject> recibidos = m_servidor.recibidos();
    ASSERT_EQ(recibidos.size(), 1) << "mailed once, after the Yes";
    const QJsonObject &m = recibidos.first();
    EXPECT_TRUE(
        m[QStringLiteral("texto")].toString().contains(QStringLiteral("Subject: PROVEEDOR")));
    EXPECT_TRUE(
        m[QStringLiteral("texto")].toString().contains(QStringLiteral("compras@proveedor.com")));
    const QStringList cuerpo = lineas(m[QStringLiteral("cuerpo")].toString());
    EXPECT_EQ(cuerpo.count(QStringLiteral("A1   Tornillo        1,00         10,00")), 300);
    EXPECT_TRUE(cuerpo.contains(QStringLiteral("300"))) << "the last item's second line";
    EXPECT_TRUE(cuerpo.last().startsWith(QStringLiteral("Ferreteria Sur")));
}

TEST_P(CopiasPorMailOrdenCompra, SinDireccionDelProveedorNoSaleMail)
{
    copia("02", "PROVEEDOR", "S", true);
    auto d = orden(1);
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_FALSE(impreso(*d).isEmpty());
    EXPECT_TRUE(m_servidor.recibidos().isEmpty());
}

TMOX_MOTORES_DE_PRUEBA(ImpresionOrdenesCompra);
TMOX_MOTORES_DE_PRUEBA(CopiasPorMailOrdenCompra);

} // namespace
