// The print of an order on the copy rows of its movement code, on each engine: the header, the
// items with "Transporte" carrying the subtotal between sheets, the foot's total, a copy that
// prints no amounts, the reprint's legend, and the rows' item limit.

#include "../../common/DatosGeneralesDePrueba.h"
#include "CorreoDeVentas.h"
#include "DatosGenerales.h"
#include "DocumentoPedido.h"
#include "EstacionDePrueba.h"
#include "ExtremoDelPuerto.h"
#include "FilasDeFormato.h"
#include "ImpresionPedido.h"
#include "ImpresoraFiscal.h"
#include "ImpresorasEstacion.h"
#include "RutinasBaseDatos.h"
#include "TextoDePdf.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using namespace SesionPedidos;

class ImpresionPedidos : public EstacionDePrueba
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
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO) VALUES "
                               "('0000001','Cliente Uno','01')"));
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,INVENTARIO) "
                               "VALUES ('A1','Tornillo','01','S')"));
        QString iva(100, QLatin1Char(' '));
        iva.replace(0, 6, QStringLiteral("IVA 21"));
        iva.replace(18, 5, QStringLiteral("DCCCC"));
        iva.replace(25, 7, QStringLiteral("  21.00"));
        filaTablas(QStringLiteral("SI021A01"), iva);
        m_puerto = definoMatricialEnPuerto();
        // The number, the copy and the reprint's legend; article, description, units and net
        // amount per item; the total at the foot.
        formatoDePrueba(QStringLiteral("1"), "C",
                        {CampoDeFormato(u'1', 1, "A15", 13), CampoDeFormato(u'1', 16, "A14", 10),
                         CampoDeFormato(u'1', 30, "A67", 17)});
        formatoDePrueba(QStringLiteral("1"), "I",
                        {CampoDeFormato(u'1', 1, "A01", 4), CampoDeFormato(u'1', 6, "A02", 10),
                         CampoDeFormato(u'1', 20, "N02", 6, u'C'),
                         CampoDeFormato(u'1', 30, "N10", 10, u'I')});
        formatoDePrueba(
            QStringLiteral("1"), "P",
            {CampoDeFormato(u'1', 1, "A00", 14), CampoDeFormato(u'1', 30, "N10", 10, u'I')});
        copia("01", "ORIGINAL", "S", "40");
    }
    void TearDown() override
    {
        LimpioDatosGenerales();
        EstacionDePrueba::TearDown();
    }
    // A copy row of the orders' copies code "1" on the printer given: ten item lines, one copy;
    // a copy for mail carries no printer.
    void copia(const char *secuencia, const char *nombre, const char *valorizada,
               const char *maximo, const char *impresora = "01", bool porMail = false)
    {
        filaTablas(QStringLiteral("SI141PD1") + QLatin1String(secuencia),
                   FilaCodificada({{1, QLatin1String(nombre)},
                                   {16, QLatin1String(valorizada)},
                                   {17, QStringLiteral("00")},
                                   {19, QStringLiteral("10")},
                                   {21, QStringLiteral("01")},
                                   {23, QStringLiteral("1")},
                                   {24, QStringLiteral("1")},
                                   {25, QString(QLatin1Char(impresora[0]))},
                                   {26, QStringLiteral("S")},
                                   {42, QLatin1String(maximo)},
                                   {71, porMail ? QStringLiteral("S") : QStringLiteral(" ")},
                                   {72, QString(QLatin1Char(impresora[1]))}}));
    }
    // Order 0001-00000012 of `items` items of one unit at 10.
    std::unique_ptr<DocumentoPedido> pedido(int items)
    {
        auto d = std::make_unique<DocumentoPedido>(*ModoDe(QStringLiteral("P")));
        EXPECT_TRUE(d->cliente.Leer(QStringLiteral("0000001")));
        SesionPedidos::Cabecera &c = d->cabecera;
        c.cliente = QStringLiteral("0000001");
        c.sucursal = QStringLiteral("0001");
        c.numero = QStringLiteral("00000012");
        c.emision = c.entrega = QDate(2026, 3, 10);
        c.congelaCotizacion = true;
        c.cotizacion = 1;
        d->codigoMovimiento.nombre = QStringLiteral("PEDIDO");
        d->codigoMovimiento.formato = QStringLiteral("1");
        for (int slot = 1; slot <= 2; ++slot)
            for (int linea = 1; linea <= 5; ++linea)
                d->totales.impuestos.letras[std::size_t(slot)][std::size_t(linea)] =
                    QStringLiteral("A");
        for (int i = 0; i < items; ++i) {
            FilaPedido &f = d->items.filas[std::size_t(i)];
            f.item = QString::number(i + 1).rightJustified(3, u'0');
            f.articulo = QStringLiteral("A1");
            f.descripcion = QStringLiteral("Tornillo");
            f.impuestos = QStringLiteral("01");
            f.unidades[kPedida] = f.bultos[kPedida] = 1;
            f.precio = 10;
            d->items.Tomo(i, f.item);
        }
        return d;
    }
    QStringList impreso(DocumentoPedido &d)
    {
        QByteArray recibido;
        {
            ExtremoDelPuerto extremo(m_puerto);
            Impresion(d);
            recibido = extremo.recibido();
        }
        return renglones(QString::fromLatin1(recibido));
    }
    // The lines of a printed text that are not blank, trimmed.
    static QStringList renglones(const QString &texto)
    {
        QStringList lineas;
        for (const QString &l :
             texto.split(QRegularExpression(QStringLiteral("[\\r\\n\\f]+")), Qt::SkipEmptyParts))
            if (!l.trimmed().isEmpty())
                lineas << l.trimmed();
        return lineas;
    }
    QString m_puerto;
};

TEST_P(ImpresionPedidos, LosItemsPasanDeHojaConSuTransporteYElPieLlevaElTotal)
{
    auto d = pedido(25);
    dialogos.respondo(Dialogos::Respuesta::Si); // "Impresión Correcta ?"
    const QStringList lineas = impreso(*d);
    ASSERT_FALSE(lineas.isEmpty());
    // The printer's opening codes come before the first line.
    EXPECT_TRUE(lineas.first().endsWith(QStringLiteral("0001-00000012  ORIGINAL")));
    EXPECT_EQ(lineas.count(QStringLiteral("A1   Tornillo        1,00         10,00")), 25)
        << lineas.join(QLatin1Char('\n')).toStdString();
    // Each full sheet carries its subtotal at its foot and again under the next header.
    EXPECT_EQ(lineas.filter(QStringLiteral("Transporte")),
              (QStringList{QStringLiteral("Transporte                   90,00"),
                           QStringLiteral("Transporte                   90,00"),
                           QStringLiteral("Transporte                  170,00"),
                           QStringLiteral("Transporte                  170,00")}));
    // The foot: the company's name and the total with its VAT.
    EXPECT_EQ(lineas.last(), QStringLiteral("Ferreteria Sur                   302,50"))
        << lineas.join(QLatin1Char('\n')).toStdString();
}

TEST_P(ImpresionPedidos, LosItemsSeImprimenPorNumeroOEnMOBOPorElAuxiliarDelArticulo)
{
    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,AUXILIAR1) VALUES "
                           "('A2','Tuerca','01','B'),('A3','Arandela','01','B')"));
    ejecuto(QStringLiteral("UPDATE ARTICULO SET AUXILIAR1 = 'Z' WHERE NUMERO = 'A1'"));
    auto d = pedido(4);
    // Rows out of item order, and one article that no longer exists.
    const char *const filas[][2] = {{"003", "A1"}, {"001", "A3"}, {"004", "A2"}, {"002", "X9"}};
    for (std::size_t f = 0; f < 4; ++f) {
        d->items.filas[f].item = QLatin1String(filas[f][0]);
        d->items.filas[f].articulo = QLatin1String(filas[f][1]);
    }
    EXPECT_EQ(OrdenoItemsImpresion(*d), (std::vector<int>{1, 3, 0, 2}));
    DatosGenerales.NMOD = QStringLiteral("MOBO");
    EXPECT_EQ(OrdenoItemsImpresion(*d), (std::vector<int>{3, 2, 1, 0}));
}

TEST_P(ImpresionPedidos, UnaCopiaSinImportesYLaReimpresionConSuLeyenda)
{
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI141PD1%'"));
    copia("01", "SINPRECIO", "N", "12");
    auto d = pedido(2);
    d->accion = QStringLiteral("M");
    dialogos.respondo(Dialogos::Respuesta::Si); // "Desea Reimprimir el Comprobante."
    dialogos.respondo(Dialogos::Respuesta::Si); // "Impresión Correcta ?"
    const QStringList lineas = impreso(*d);
    ASSERT_FALSE(lineas.isEmpty());
    EXPECT_TRUE(
        lineas.first().endsWith(QStringLiteral("0001-00000012  SINPRECIO     ** REIMPRESION **")));
    EXPECT_EQ(lineas.filter(QStringLiteral("A1   Tornillo        1,00")).size(), 2);
    EXPECT_TRUE(lineas.filter(QStringLiteral("10,00")).isEmpty())
        << lineas.join(QLatin1Char('\n')).toStdString();
    // The rows hold 12 items at most; a ticket printer lifts the limit.
    EXPECT_EQ(ItemsAUtilizar(*d, false), 12);
    EXPECT_EQ(ItemsAUtilizar(*d, true), 999);
}

TEST_P(ImpresionPedidos, UnDocumentoReabiertoSoloSeImprimeSiSeLoPide)
{
    auto d = pedido(1);
    d->accion = QStringLiteral("M");
    dialogos.respondo(Dialogos::Respuesta::No);
    EXPECT_TRUE(impreso(*d).isEmpty());
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Desea Reimprimir el Comprobante."));
}

TEST_P(ImpresionPedidos, ElMenuReimprimeSinPreguntarYConLaLeyenda)
{
    auto d = pedido(1);
    d->accion = QStringLiteral("6");
    dialogos.respondo(Dialogos::Respuesta::Si); // "Impresión Correcta ?"
    const QStringList lineas = impreso(*d);
    ASSERT_FALSE(lineas.isEmpty());
    EXPECT_TRUE(lineas.first().endsWith(QStringLiteral("** REIMPRESION **")));
    for (const auto &m : dialogos.mostrados())
        EXPECT_NE(m.texto, QStringLiteral("Desea Reimprimir el Comprobante."));
}

TEST_P(ImpresionPedidos, UnPedidoNuevoEnPdfVaAlArchivoDelClienteYNumeroConSusLineas)
{
    const QString carpeta = definoPdfAutomatico(QStringLiteral("Pedidos PDF"));
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI141PD1%'"));
    copia("01", "ORIGINAL", "S", "40", "02");
    auto d = pedido(2);
    d->accion = QStringLiteral("N");
    dialogos.respondo(Dialogos::Respuesta::Si); // "Impresión Correcta ?"
    Impresion(*d);
    const QString archivo = carpeta + QStringLiteral("PD0000001-000100000012.pdf");
    ASSERT_TRUE(QFileInfo::exists(archivo))
        << QDir(carpeta).entryList(QDir::Files).join(QLatin1Char(' ')).toStdString();
    // A new order carries no reprint legend; the foot takes the company's name on its own line.
    // The PDF's text keeps the columns' order, not their widths.
    QStringList lineas = renglones(TextoDePdf(archivo));
    for (QString &l : lineas)
        l = l.simplified();
    EXPECT_EQ(lineas, (QStringList{"0001-00000012 ORIGINAL", "A1 Tornillo 1,00 10,00",
                                   "A1 Tornillo 1,00 10,00", "Ferreteria Sur 24,20"}));
}

TEST_P(ImpresionPedidos, SiLaImpresionNoSalioBienSeImprimeOtraVezHastaQueSeDiceQueSi)
{
    auto d = pedido(1);
    d->accion = QStringLiteral("N");
    dialogos.respondo(Dialogos::Respuesta::No); // "Impresión Correcta ?", twice
    dialogos.respondo(Dialogos::Respuesta::No);
    dialogos.respondo(Dialogos::Respuesta::Si);
    const QStringList lineas = impreso(*d);
    EXPECT_EQ(lineas.count(QStringLiteral("A1   Tornillo        1,00         10,00")), 3)
        << lineas.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lineas.filter(QStringLiteral("** REIMPRESION **")).size(), 0)
        << "printing again what did not come out right is no reprint";
    EXPECT_EQ(dialogos.titulos().count(QStringLiteral("Pedidos")), 3);
}

// The total in words fills the foot's lines as wide as the format gives them; Paraguay's forms
// fill each line with dashes to its width.
TEST_P(ImpresionPedidos, ElTotalEnLetrasOcupaLosRenglonesDelAnchoDelFormato)
{
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI6411P%'"));
    formatoDePrueba(QStringLiteral("1"), "P",
                    {CampoDeFormato(u'1', 41, "A00", 1), CampoDeFormato(u'2', 1, "A26", 70),
                     CampoDeFormato(u'3', 1, "A27", 70), CampoDeFormato(u'4', 1, "A28", 70)});
    const struct
    {
        const char *pais;
        QStringList palabras;
    } casos[] = {
        {"", {"CIENTO NOVENTA Y CUATRO MIL CIENTO TREINTA Y CUATRO CON 82/100"}},
        // The words start after a blank, which the line's trimming leaves out here.
        {"P",
         {QStringLiteral(" CIENTO NOVENTA Y CUATRO MIL CIENTO TREINTA Y CUATRO CON 82/100")
              .leftJustified(70, u'-')
              .trimmed()}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.pais);
        DatosGenerales.PAIS = QLatin1String(c.pais);
        // 160,442 and its VAT: 194,134.82.
        auto d = pedido(2);
        for (int i = 0; i < 2; ++i)
            d->items.filas[std::size_t(i)].precio = 80221;
        dialogos.respondo(Dialogos::Respuesta::Si); // "Impresión Correcta ?"
        const QStringList lineas = impreso(*d);
        EXPECT_EQ(lineas.filter(QStringLiteral("CIENTO")), c.palabras)
            << lineas.join(QLatin1Char('\n')).toStdString();
    }
}

// The movement code read gives the document the item limit of its copy rows, unless this
// workstation's fiscal printer prints tickets; the items past the limit are refused.
TEST_P(ImpresionPedidos, ElCodigoLeidoFijaElLimiteDeItemsSalvoConImpresoraFiscalDeTickets)
{
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI141PD1%'"));
    copia("01", "ORIGINAL", "S", "12");
    copia("02", "DUPLICADO", "S", "03", "01", true); // by mail: its limit does not count
    filaTablas(QStringLiteral("SI12101"),
               FilaCodificada({{1, QStringLiteral("Pedido")}, {21, QStringLiteral("1")}}));
    const struct
    {
        const char *caso;
        bool fiscal, hojaSuelta;
        int maximo;
    } casos[] = {
        {"sin impresora fiscal", false, false, 12},
        {"fiscal de tickets", true, false, 999},
        {"fiscal de hoja suelta", true, true, 12},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        FISCAL::InstaloBuscador([&c] {
            ImpresoraFiscalHojaSuelta = c.hojaSuelta;
            return c.fiscal;
        });
        auto d = pedido(0);
        d->cabecera.codigo = QStringLiteral("01");
        ASSERT_TRUE(d->LeoCodigo());
        EXPECT_EQ(d->maximoItems, c.maximo);
    }
    FISCAL::InstaloBuscador({});
    ImpresoraFiscalHojaSuelta = false;
    // Twelve items fill an order of that limit.
    auto d = pedido(12);
    d->cabecera.codigo = QStringLiteral("01");
    ASSERT_TRUE(d->LeoCodigo());
    EXPECT_FALSE(d->ControloItems());
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("No se pueden ingresar mas de 12 Items."));
    d->items.filas[11] = {};
    EXPECT_TRUE(d->ControloItems());
}

TMOX_MOTORES_DE_PRUEBA(ImpresionPedidos);

// The copies marked for mail go to a real SMTP server through the program's mail path once the
// paper is right, every line of them.
class CopiasPedidoPorMail : public ConCorreoDeVentas<ImpresionPedidos>
{
};

TEST_P(CopiasPedidoPorMail, UnaCopiaDeSeiscientosRenglonesLlegaEntera)
{
    ejecuto(QStringLiteral("INSERT INTO EMAILSCLTE (CLIENTE,TIPO,EMAIL) VALUES "
                           "('0000001','PD','compras@clienteuno.com.ar')"));
    // Two lines per item: 300 items give 600 item lines, on a copy whose item area has no limit.
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI6411I%'"));
    formatoDePrueba(QStringLiteral("1"), "I",
                    {CampoDeFormato(u'1', 1, "A01", 4), CampoDeFormato(u'2', 3, "N02", 6, u'C')});
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI141PD1%'"));
    copia("01", "POR MAIL", "S", "00", "  ", true);
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("UPDATE TABLAS SET FUNCION = ? WHERE CLAVE = 'SI141PD101'"),
        {funcionTablas(QStringLiteral("SI141PD101")).replace(18, 2, QStringLiteral("00"))}));
    auto d = pedido(300);
    d->accion = QStringLiteral("N");
    EXPECT_TRUE(impreso(*d).isEmpty()) << "a copy for mail never reaches the printer";
    const QList<QJsonObject> recibidos = m_servidor.recibidos();
    ASSERT_EQ(recibidos.size(), 1);
    EXPECT_TRUE(recibidos.first()[QStringLiteral("texto")].toString().contains(
        QStringLiteral("Subject: POR MAIL")));
    const QStringList cuerpo = renglones(recibidos.first()[QStringLiteral("cuerpo")].toString());
    ASSERT_EQ(cuerpo.size(), 1 + 600 + 1) << cuerpo.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(cuerpo.first().endsWith(QStringLiteral("0001-00000012  POR MAIL")));
    for (int i = 1; i <= 600; i += 2) {
        EXPECT_EQ(cuerpo[i], QStringLiteral("A1")) << i;
        EXPECT_EQ(cuerpo[i + 1], QStringLiteral("1,00")) << i;
    }
    EXPECT_EQ(cuerpo.last(), QStringLiteral("Ferreteria Sur                 3.630,00"));
}

TMOX_MOTORES_DE_PRUEBA(CopiasPedidoPorMail);

} // namespace
