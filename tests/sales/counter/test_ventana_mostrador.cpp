// The counter invoice window offscreen, on each engine: the codes it offers, the header's
// acceptance and its refusals, the items entered one after the other, the totals and the
// payment they leave, and Cancel.

#include "../../fiscal/ImpresoraSimulada.h"
#include "AvisosDePrueba.h"
#include "BrowseGrid.h"
#include "BusquedaFiscal.h"
#include "ComboMultiColumna.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "ConfirmacionFactura.h"
#include "DatosGenerales.h"
#include "DefinicionImpresora.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "FRMContrasenia.h"
#include "FRMFacturacionMostrador.h"
#include "FacturacionDePrueba.h"
#include "FilasDePrueba.h"
#include "FiscalEpson.h"
#include "FocoDePrueba.h"
#include "GrillaArreglo.h"
#include "ImpresoraFiscal.h"
#include "NumerosYParametros.h"
#include "OpcionesDePrueba.h"
#include "PanelCobro.h"
#include "Registro.h"
#include "RutinasGeneralesNumeros.h"
#include "Transaccion.h"
#include "Ventanas.h"
#include "VentanasDePrueba.h"
#include "VentanasVentas.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <deque>

#include <gtest/gtest.h>

namespace {

// A line as the user enters it in the item dialog; `acepta` false leaves the dialog instead.
struct Linea
{
    const char *articulo = "A1";
    double cantidad = 1;
    double precio = 0;
    bool acepta = true;
};

class VentanaMostrador : public FacturacionDePrueba
{
protected:
    void SetUp() override
    {
        FacturacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_generales = DatosGenerales;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.DecimalCantidades = 2;
        DatosGenerales.FormatoImportes = QStringLiteral("##########,##0.00");
        DatosGenerales.FormatoPrecios = QStringLiteral("########,##0.00");
        DatosGenerales.FormatoCantidades = QStringLiteral("#######0.00");
        DatosGenerales.MinimoPerc = 0;
        DatosGenerales.MinimoIVARG212 = 0;
        DatosGenerales.Comodin = QStringLiteral("*");
        DatosGenerales.MontoCred = 1;
        // Cash sale "01" asks for the means of payment; "02" is on account; "03" takes what is
        // paid with a receipt applied to the voucher. All are sales conditions (position 38).
        for (const auto &[clave, nombre, pago] :
             {std::tuple{"SI08101", "Contado", "SS"},
              std::tuple{"SI08102", "Cuenta Corriente", "NN"},
              std::tuple{"SI08103", "Contado c/Recibo", "NS"}}) {
            QString f(40, QLatin1Char(' '));
            f.replace(0, int(qstrlen(nombre)), QString::fromLatin1(nombre));
            f.replace(30, 2, QString::fromLatin1(pago));
            f.replace(37, 1, QStringLiteral("V"));
            filaTablas(QString::fromLatin1(clave), f);
        }
        for (const char *fila :
             {"INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121RC','Recibo         RC        "
              "              ')",
              "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI24101','Venta')",
              "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI2610001','Casa Central')",
              "INSERT INTO VENDEDOR (NUMERO,APEYNOM) VALUES ('001','Uno')"})
            ejecuto(QString::fromLatin1(fila));
        for (const auto &[codigo, tipo, es] :
             {std::tuple{"FA", "FC", "S"}, std::tuple{"FR", "FO", "S"}, std::tuple{"CR", "NC", "E"},
              std::tuple{"DB", "ND", "S"}, std::tuple{"TI", "TQ", "S"},
              // Neither a delivery note nor a code that moves no goods is sold at the counter.
              std::tuple{"RM", "RE", "S"}, std::tuple{"FT", "FC", "T"}})
            codigoMovimiento(codigo, tipo, es, "");
        const auto fila = [](const char *nombre, int posicion, const char *letra) {
            QString f(100, QLatin1Char(' '));
            f.replace(0, int(qstrlen(nombre)), QString::fromLatin1(nombre));
            f.replace(posicion, int(qstrlen(letra)), QString::fromLatin1(letra));
            return f;
        };
        // VAT shown apart by the internal row and the customer's class, 21 % by the article.
        filaTablas(QStringLiteral("SI021I08"), fila("Internos", 18, "A"));
        filaTablas(QStringLiteral("SI021C01"), fila("Inscripto", 15, "01AA"));
        filaTablas(QStringLiteral("SI021C05"), fila("Exterior", 15, "05E"));
        QString iva = fila("IVA 21", 18, "D");
        iva.replace(25, 7, QStringLiteral("  21.00"));
        iva.replace(60, 1, QStringLiteral("1"));
        filaTablas(QStringLiteral("SI021A01"), iva);
        for (int n = 1; n <= 3; ++n)
            ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,MODIFDESCR) "
                                   "VALUES ('A%1','Artículo %1','01','N')")
                        .arg(n));
        for (const char *c :
             {"INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO,FACTURABLE,CALCPIBPR,CONDVTA,"
              "IMPCREDITO) VALUES ('0000001','Ferretería del Puerto','01','S','N','02',5000)",
              "INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO,FACTURABLE,CALCPIBPR) VALUES "
              "('0000002','Cliente Suspendido','01','N','N')",
              // A branch of customer 1, whose account it is.
              "INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO,FACTURABLE,CALCPIBPR,NUMCTACTE,"
              "IMPCREDITO) VALUES ('0000003','Sucursal Norte','01','S','N','0000001',10)",
              "INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO,FACTURABLE,CALCPIBPR,NUMCTACTE) "
              "VALUES ('0000004','Sucursal Sur','01','S','N','0000009')",
              "INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO,FACTURABLE,CALCPIBPR) VALUES "
              "('0000005','Importadora del Sur','05','S','N')"})
            ejecuto(QString::fromUtf8(c));
        barro({});
    }
    void TearDown() override
    {
        DatosGenerales = m_generales;
        VentanasVentas::Registro();
        FacturacionDePrueba::TearDown();
    }
    // A voucher code of the kind given; `formato` its print-format letter ("" none).
    void codigoMovimiento(const char *codigo, const char *tipo, const char *es, const char *formato)
    {
        QString f(70, QLatin1Char(' '));
        f.replace(0, 15, QStringLiteral("%1").arg(QString::fromLatin1(tipo), -15));
        f.replace(15, 2, QString::fromLatin1(tipo));
        if (*formato != '\0')
            f.replace(20, 1, QString::fromLatin1(formato));
        f.replace(21, 1, QString::fromLatin1(es));
        f.replace(59, 1, QStringLiteral("+"));
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI121%1'")
                    .arg(QString::fromLatin1(codigo)));
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
            QVariantList{QString(QStringLiteral("SI121") + QString::fromLatin1(codigo)), f}));
    }
    // The user's options of the counter, "FM": "S" at the positions given (from 1).
    void barro(std::initializer_list<int> posiciones)
    {
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI051VENTAS  FM'"));
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI051VENTAS  FM','%1')")
                    .arg(OpcionesBarradas(posiciones)));
    }
    template <class T> static T *control(FRMFacturacionMostrador &v, const char *nombre)
    {
        auto *c = qobject_cast<T *>(v.Control(QString::fromLatin1(nombre)));
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }
    static QLineEdit *cliente(FRMFacturacionMostrador &v)
    {
        return control<QLineEdit>(v, "TXTProveedor");
    }
    static QTabWidget *tabs(FRMFacturacionMostrador &v)
    {
        return v.findChild<QTabWidget *>(QStringLiteral("TBLDatos"));
    }
    static void elijo(FRMFacturacionMostrador &v, const char *codigo)
    {
        auto *combo = control<ComboMultiColumna>(v, "COMCodMovimiento");
        combo->setValor(QString::fromLatin1(codigo));
        ASSERT_EQ(combo->Valor().trimmed(), QString::fromLatin1(codigo));
    }
    void sinMensajes()
    {
        for (const auto &m : dialogos.mostrados())
            ADD_FAILURE() << m.texto.toStdString();
    }
    // The header of a voucher of the code given (an invoice FA) for the customer given accepted,
    // the item dialog played from `lineas`.
    void abro(FRMFacturacionMostrador &v, const char *codigoCliente = "1",
              const char *condicion = "01", const char *codigo = "FA")
    {
        ASSERT_TRUE(FocoDePrueba::Activa(v));
        elijo(v, codigo);
        cliente(v)->setText(QString::fromLatin1(codigoCliente));
        v.Continuo();
        control<ComboMultiColumna>(v, "COMCondCompra")->setValor(QString::fromLatin1(condicion));
        ASSERT_FALSE(v.findChild<QWidget *>(QStringLiteral("PNLCabeza"))->isEnabled())
            << (dialogos.mostrados().isEmpty() ? QString() : dialogos.mostrados().back().texto)
                   .toStdString();
        v.ArtFacCarga = [this](SesionFacturacion::RegistroItem &r) {
            recibidos.push_back(r);
            if (lineas.empty())
                return false;
            const Linea l = lineas.front();
            lineas.pop_front();
            if (!l.acepta)
                return false;
            r.Articulo = QString::fromLatin1(l.articulo);
            r.Descripcion = QStringLiteral("Artículo ") + r.Articulo.mid(1);
            r.Cantidad = l.cantidad;
            r.Bultos = l.cantidad;
            r.Precio = l.precio;
            r.Deposito = QStringLiteral("01");
            return true;
        };
    }
    static void tecla(FRMFacturacionMostrador &v, Qt::Key k)
    {
        QTest::keyClick(v.Items()->Tabla()->Vista(), k);
    }
    static double caja(FRMFacturacionMostrador &v, int n)
    {
        return control<EditNumero>(v, QString::number(n).prepend("TXTTotales_").toLatin1())
            ->Valor();
    }

    std::deque<Linea> lineas;
    std::vector<SesionFacturacion::RegistroItem> recibidos;

private:
    std::remove_cvref_t<decltype(DatosGenerales)> m_generales;
};

TEST_P(VentanaMostrador, TheMenuOpensItAndItOffersTheCountersKindsTheUserMayIssue)
{
    EXPECT_TRUE(Ventanas::Registrado(QStringLiteral("FRMFacturacionMostrador")));
    struct Caso
    {
        std::initializer_list<int> barradas;
        const char *codigos;
    };
    const Caso casos[] = {
        {{}, "CR DB FA FR TI"},
        {{8}, "DB FA FR TI"},  // credit notes barred
        {{17}, "CR FA FR TI"}, // debit notes barred
        {{8, 17}, "FA FR TI"},
    };
    for (const Caso &k : casos) {
        barro(k.barradas);
        FRMFacturacionMostrador v;
        auto *combo = control<ComboMultiColumna>(v, "COMCodMovimiento");
        QStringList lista;
        for (int i = 0; i < combo->ListCount(); ++i)
            lista << combo->Columna(i, 0).trimmed();
        lista.sort();
        EXPECT_EQ(lista.join(QLatin1Char(' ')), QLatin1String(k.codigos));
        EXPECT_EQ(v.windowTitle(), QString::fromUtf8("Facturación Mostrador"));
    }
    sinMensajes();
}

TEST_P(VentanaMostrador, ARefusedHeaderSaysWhyAndFocusesTheBoxToMend)
{
    // An annulled invoice of customer 1 and the ledger head of each number the notes apply to.
    ejecuto(QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD) "
                           "VALUES ('0000001','000000000007','FA','000000000000','FA')"));
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,LETRA,NROREAL,"
                       "FECEMISION,FECANULACION) VALUES (?,?,?,?,?,?,?)"),
        {QStringLiteral("0000001"), QStringLiteral("000000000007"), QStringLiteral("FA"),
         QStringLiteral("A"), QStringLiteral("000000000007"), QDate(2026, 2, 20),
         QDate(2026, 3, 1)}));
    // The branch is chosen at issue, so that it can be left empty.
    DatosGenerales.IngresaSucursal = QStringLiteral("S");
    DatosGenerales.SucursalFEX = QStringLiteral("0009");
    DatosGenerales.HabilitarFE = QStringLiteral("S");
    struct Caso
    {
        const char *cliente;
        const char *aplicacion;
        bool sinSucursal;
        const char *mensaje; // "" for none
        const char *foco;
    };
    const Caso casos[] = {
        {"2", "", false, "Cliente No Facturable", "TXTProveedor"},
        {"4", "", false, "Cliente de Cuenta Corriente Inexistente", "TXTProveedor"},
        {"1", "", true, "", "COMSucursal"},
        {"1", "42", false, "Aplicación Inexistente.", "TXTAplicacion"},
        {"1", "7", false, "El Comprobante está Anulado.", "TXTAplicacion"},
        {"5", "", false, "No se puede emitir un comprobante clase 'E' por esta opción.",
         "TXTProveedor"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.foco + std::string(" ") + k.mensaje);
        FRMFacturacionMostrador v;
        ASSERT_TRUE(FocoDePrueba::Activa(v));
        elijo(v, "FA");
        cliente(v)->setText(QString::fromLatin1(k.cliente));
        control<QLineEdit>(v, "TXTAplicacion")->setText(QString::fromLatin1(k.aplicacion));
        if (k.sinSucursal)
            control<ComboMultiColumna>(v, "COMSucursal")->setListIndex(-1);
        dialogos.olvido();
        v.Continuo();
        QStringList mensajes;
        for (const auto &m : dialogos.mostrados())
            mensajes << m.texto;
        EXPECT_EQ(mensajes.join(QLatin1Char('|')), QString::fromUtf8(k.mensaje));
        EXPECT_EQ(QApplication::focusWidget(), v.Control(QString::fromLatin1(k.foco)));
        EXPECT_TRUE(v.findChild<QWidget *>(QStringLiteral("PNLCabeza"))->isEnabled());
        EXPECT_FALSE(tabs(v)->isEnabled());
        EXPECT_FALSE(v.Comprobante().procesando);
    }
}

TEST_P(VentanaMostrador, ABranchCustomerTakesItsHoldersCreditAndKeepsItsOwnCode)
{
    FRMFacturacionMostrador v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    elijo(v, "FA");
    cliente(v)->setText(QStringLiteral("3"));
    v.Continuo();
    sinMensajes();
    EXPECT_EQ(cliente(v)->text(), QStringLiteral("0000003")) << "its own code on the voucher";
    EXPECT_EQ(v.Cabecera().Cliente().cuenta, QStringLiteral("0000001"));
    EXPECT_DOUBLE_EQ(v.Cabecera().Cliente().limiteCredito, 5000) << "the holder's limit";
    EXPECT_FALSE(v.findChild<QWidget *>(QStringLiteral("PNLCabeza"))->isEnabled());
    EXPECT_TRUE(tabs(v)->isEnabled());
    EXPECT_TRUE(v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), v.Items()->Tabla()->Vista());
    EXPECT_TRUE(v.findChild<QLabel *>(QStringLiteral("SSPanel1_3"))
                    ->text()
                    .endsWith(QStringLiteral("Comprobante: 'A'")));
    EXPECT_EQ(v.Comprobante().maximoItems, 999) << "a code without format has no limit";
}

TEST_P(VentanaMostrador, OnlyParaguayKeepsTheCustomerForTheNextVoucher)
{
    for (const char *pais : {"", "P"}) {
        SCOPED_TRACE(pais);
        DatosGenerales.PAIS = QString::fromLatin1(pais);
        FRMFacturacionMostrador v;
        ASSERT_TRUE(FocoDePrueba::Activa(v));
        elijo(v, "FA");
        cliente(v)->setText(QStringLiteral("1"));
        v.Continuo();
        v.CMDCancelar_Click();
        EXPECT_TRUE(v.findChild<QWidget *>(QStringLiteral("PNLCabeza"))->isEnabled());
        EXPECT_EQ(cliente(v)->text(), *pais == 'P' ? QStringLiteral("0000001") : QString());
    }
}

TEST_P(VentanaMostrador, EachItemAddedOpensTheDialogForTheNextUntilItIsLeft)
{
    FRMFacturacionMostrador v;
    abro(v);
    lineas = {{"A1", 2, 100}, {"A2", 1, 50}, {"A3", 1, 1, false}};
    tecla(v, Qt::Key_Insert);
    EXPECT_EQ(recibidos.size(), 3u) << "one Insert, three dialogs";
    ASSERT_EQ(v.Items()->Lineas().UltimoItem, 1);
    EXPECT_EQ(recibidos.front().Origen, QStringLiteral("MO"));
    // 2 x 100 + 50 with 21 % VAT.
    EXPECT_DOUBLE_EQ(caja(v, 0), 250);
    EXPECT_DOUBLE_EQ(caja(v, 4), 52.5);
    EXPECT_DOUBLE_EQ(caja(v, 9), 302.5);
    EXPECT_EQ(v.Comprobante().estadoDatosCabeza, 2);
    EXPECT_FALSE(v.Control(QStringLiteral("COMCondCompra"))->isEnabled())
        << "a voucher with a value keeps its condition";

    // Enter on a blank row in the middle of the grid adds after the last one used.
    recibidos.clear();
    lineas = {{"A3", 1, 10}};
    v.Items()->Tabla()->setFilaActual(7);
    tecla(v, Qt::Key_Return);
    EXPECT_EQ(v.Items()->Lineas().UltimoItem, 2);
    EXPECT_EQ(v.Items()->Lineas().MatrizItems(2, SesionFacturacion::kItemArticulo),
              QStringLiteral("A3"));
    EXPECT_FALSE(v.Items()->Lineas().EnUso(7));
    sinMensajes();
}

// A limit of 5000 and the credit checked against the balance: an item that passes it and is
// not taken leaves the voucher and stops the entry; a change refused so puts the old item back.
TEST_P(VentanaMostrador, AnItemOverTheCreditLimitIsTakenOutAndAChangeComesBack)
{
    DatosGenerales.Credito = QStringLiteral("C");
    FRMFacturacionMostrador v;
    abro(v);
    lineas = {{"A1", 1, 100}, {"A1", 30, 200}, {"A2", 1, 1}};
    dialogos.respondo(Dialogos::Respuesta::No);
    v.Items()->Tecla(45);
    EXPECT_EQ(recibidos.size(), 2u) << "the refusal stops the entry";
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados().front().texto.startsWith(QStringLiteral("Excede el Cr")));
    EXPECT_TRUE(v.Items()->Lineas().EnUso(0));
    EXPECT_FALSE(v.Items()->Lineas().EnUso(1));
    EXPECT_DOUBLE_EQ(caja(v, 9), 121);

    dialogos.olvido();
    lineas = {{"A1", 30, 200}};
    dialogos.respondo(Dialogos::Respuesta::No);
    v.Items()->Tabla()->setFilaActual(0);
    v.Items()->Tecla(13);
    EXPECT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(v.Items()->Lineas().MatrizItems(0, SesionFacturacion::kItemCantidad),
              QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(caja(v, 9), 121) << "the old item is back in the totals";
}

// What the confirmation reads of the counter's lines: the print order by description and a
// serial number entered twice for one article, with both item numbers.
TEST_P(VentanaMostrador, TheLinesPrintByDescriptionAndARepeatedSerialIsFoundWithItsTwoRows)
{
    FRMFacturacionMostrador v;
    abro(v);
    struct Entrada
    {
        const char *articulo, *descripcion, *serie;
    };
    std::deque<Entrada> entradas = {
        {"A1", "Zapatilla", "S-100"}, {"A2", "Media", "S-100"}, {"A1", "Cordones", "S-100"}};
    v.ArtFacCarga = [&entradas](SesionFacturacion::RegistroItem &r) {
        if (entradas.empty())
            return false;
        const Entrada e = entradas.front();
        entradas.pop_front();
        r.Articulo = QString::fromLatin1(e.articulo);
        r.Descripcion = QString::fromLatin1(e.descripcion);
        r.Cantidad = 1;
        r.Precio = 10;
        r.Series[0] = QString::fromLatin1(e.serie);
        return true;
    };
    v.Items()->Tecla(45);
    const SesionFacturacion::DatosPosteo d = v.DatosDelComprobante();
    ASSERT_EQ(d.lineas.UltimoItem, 2);
    EXPECT_EQ(SesionFacturacion::OrdenoItems(d.lineas, QStringLiteral("D")),
              (std::vector<int>{2, 1, 0}));
    const auto repetida = SesionFacturacion::BuscoSerieRepetida(d.lineas);
    ASSERT_TRUE(repetida.has_value()) << "the same article twice with one serial";
    // Told as "... del item 003 se repite en el item 001"; the other article's row is not one.
    EXPECT_EQ(repetida->serie, QStringLiteral("S-100"));
    EXPECT_EQ(repetida->fila, 2);
    EXPECT_EQ(repetida->repetida, 0);
    // Accept refuses it on the items tab, with the grid to mend, before any number.
    ASSERT_TRUE(v.InstaloConfirmacion({}, {}));
    dialogos.olvido();
    tabs(v)->setCurrentIndex(2);
    v.CMDAceptar_Click();
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(dialogos.mostrados().first().texto,
              QStringLiteral("El numero de serie S-100 del item 003\r\nse repite en el item 001"));
    EXPECT_EQ(tabs(v)->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), v.Items()->Tabla()->Vista());
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("ITCABEZA")), 0);
}

TEST_P(VentanaMostrador, TheGridHoldsTwoHundredItemsAndTheNextIsRefusedWithAMessage)
{
    FRMFacturacionMostrador v;
    abro(v);
    for (int n = 0; n < 200; ++n)
        lineas.push_back({"A1", 1, 1});
    lineas.push_back({"A2", 1, 1});
    v.Items()->Tecla(45);
    ASSERT_EQ(v.Items()->Lineas().UltimoItem, 199);
    EXPECT_EQ(recibidos.size(), 200u) << "the entry stops with the grid full";
    sinMensajes();
    recibidos.clear();
    v.Items()->Tecla(45);
    EXPECT_TRUE(recibidos.empty());
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().front().texto,
              QStringLiteral("La cantidad de items ha superado el màximo de 200"));
}

TEST_P(VentanaMostrador, OptionsTwentyAndTwentyOneAskACounterSupervisorToChangeOrDelete)
{
    for (const auto &[posicion, k, modo] :
         {std::tuple{20, Qt::Key_Return, "M"}, std::tuple{21, Qt::Key_Delete, "E"}}) {
        SCOPED_TRACE(modo);
        barro({posicion});
        FRMFacturacionMostrador v;
        abro(v);
        lineas = {{"A1", 1, 10}};
        v.Items()->Tecla(45);
        ASSERT_EQ(v.Items()->Lineas().UltimoItem, 0);
        const double total = caja(v, 9);
        recibidos.clear();
        QString pedido, area;
        alMostrarse<FRMContrasenia>([&](FRMContrasenia *d) {
            pedido = d->Modo();
            area = RutinasGenerales::ParametrosTexto[1];
            d->reject();
        });
        v.Items()->Tabla()->Vista()->selectRow(0);
        dialogos.respondo(Dialogos::Respuesta::Si);
        tecla(v, k);
        EXPECT_EQ(pedido, QLatin1String(modo));
        EXPECT_EQ(area, QStringLiteral("MO"));
        EXPECT_TRUE(recibidos.empty()) << "no dialog";
        EXPECT_TRUE(v.Items()->Lineas().EnUso(0)) << "nothing deleted";
        EXPECT_DOUBLE_EQ(caja(v, 9), total);
        dialogos.sinRespuestas();
    }
}

TEST_P(VentanaMostrador, TheTotalIsCollectedInThePaymentTabOfACashSaleOnly)
{
    {
        FRMFacturacionMostrador v;
        abro(v, "1", "02");
        EXPECT_FALSE(tabs(v)->isTabEnabled(1)) << "a sale on account takes no payment";
        // The closed tab says why, and what would open it.
        const QString motivo = tabs(v)->tabToolTip(1);
        EXPECT_TRUE(motivo.startsWith(QStringLiteral("La condición de venta 02 ")))
            << motivo.toStdString();
        EXPECT_TRUE(motivo.contains(QStringLiteral("\"Ingresa Forma de Pago\"")))
            << motivo.toStdString();
    }
    FRMFacturacionMostrador v;
    abro(v);
    ASSERT_TRUE(tabs(v)->isTabEnabled(1));
    EXPECT_EQ(tabs(v)->tabToolTip(1), QString());
    lineas = {{"A1", 2, 1000}};
    v.Items()->Tecla(45);
    PanelCobro *cobro = v.Cobro();
    // The figures read as every amount box of the window does, thousands marks included.
    EXPECT_EQ(cobro->TXTCompro()->text(), QStringLiteral("2.420,00"));
    EXPECT_EQ(cobro->LBLSaldo()->text(), QStringLiteral("SALDO"));
    cobro->TXTEfectivoML()->setValor(3000);
    cobro->Calculo(0, 0, 1);
    EXPECT_EQ(cobro->TXTCobrado()->text(), cobro->TXTEfectivoML()->text());
    EXPECT_EQ(cobro->LBLSaldo()->text(), QStringLiteral("VUELTO"));
    EXPECT_EQ(cobro->TXTSaldo()->text(), QStringLiteral("-580,00"));
    EXPECT_DOUBLE_EQ(v.DatosDelComprobante().cobro.efectivoML, 3000);
    sinMensajes();
}

// Cancel of a voucher with items: the counter's own option 19 asks a supervisor whatever the
// code prints; a voucher that reached a total leaves the counter's trace and the event mail.
TEST_P(VentanaMostrador, CancelAsksABarredUserAndLeavesTheCountersTraceOfAVoucherWithATotal)
{
    AvisosDePrueba avisos(QStringLiteral("VENTAS"), {QStringLiteral("4010116")},
                          QStringLiteral("gerencia@firma.com.ar"),
                          [this](const QString &s) { ejecuto(s); });
    ASSERT_TRUE(avisos.listo());
    const auto trazas = [this] {
        return columna(QStringLiteral("SELECT NUMERO FROM CONTROL WHERE OPCION = "
                                      "'Facturacion Mostrador Cancelar'"));
    };
    struct Caso
    {
        const char *formato;
        bool barrado;
        int pedidos;
    };
    const Caso casos[] = {{"A", true, 1}, {"", true, 1}, {"", false, 0}};
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.formato) + (k.barrado ? " barred" : " allowed"));
        barro(k.barrado ? std::initializer_list<int>{19} : std::initializer_list<int>{});
        codigoMovimiento("FA", "FC", "S", k.formato);
        FRMFacturacionMostrador v;
        abro(v);
        lineas = {{"A1", 2, 100}};
        v.Items()->Tecla(45);
        int pedidos = 0;
        if (k.pedidos > 0)
            alMostrarse<FRMContrasenia>([&](FRMContrasenia *d) {
                ++pedidos;
                d->reject();
            });
        auto *cancelar = v.findChild<QPushButton *>(QStringLiteral("CMDCancelar"));
        dialogos.respondo(Dialogos::Respuesta::Si); // "¿Descarta el comprobante en curso? ..."
        QTest::mouseClick(cancelar, Qt::LeftButton);
        EXPECT_EQ(dialogos.textos().value(0),
                  QStringLiteral("¿Descarta el comprobante en curso? Se perderán sus items."));
        dialogos.olvido();
        EXPECT_EQ(pedidos, k.pedidos);
        if (k.barrado) {
            EXPECT_TRUE(v.Items()->Lineas().EnUso(0)) << "the refusal keeps the voucher";
            EXPECT_EQ(v.focusWidget(), cancelar);
            EXPECT_TRUE(trazas().isEmpty());
            continue;
        }
        EXPECT_EQ(trazas(), QStringList{QStringLiteral("0000001")});
        EXPECT_EQ(v.Items()->Lineas().UltimoItem, -1);
        EXPECT_TRUE(cliente(v)->text().isEmpty());
        EXPECT_EQ(v.focusWidget(), cliente(v));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return avisos.recibidos().size() == 1; }, 10000));
    const QString texto = avisos.recibidos().front().value(QLatin1String("texto")).toString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Cliente: 0000001"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Importe Total: 242"))) << texto.toStdString();
}

TEST_P(VentanaMostrador, CancelClosesTheLookupAloneAndWithoutACustomerTheWindow)
{
    FRMFacturacionMostrador v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    cliente(v)->setFocus();
    cliente(v)->setText(QStringLiteral("Ferr*"));
    QTest::keyClick(cliente(v), Qt::Key_Return);
    ASSERT_TRUE(v.TablaConsulta()->isVisible()) << "a wildcard opens the lookup";
    v.CMDCancelar_Click();
    EXPECT_FALSE(v.TablaConsulta()->isVisible());
    EXPECT_TRUE(cliente(v)->text().isEmpty());
    EXPECT_TRUE(v.isVisible()) << "only the lookup closes";
    v.CMDCancelar_Click();
    EXPECT_FALSE(v.isVisible()) << "an empty customer closes the window";
}

// The close box (of the window, or of its frame in the main window, which closes it the same way)
// asks a user barred by option 19 for a supervisor's password once the voucher has items,
// whatever its print format, and the window stays when none is given. The main window never
// closes a window left open, so no close of a voucher in hand is the program's own.
TEST_P(VentanaMostrador, TheCloseBoxAsksABarredUserOnceThereAreItems)
{
    struct Caso
    {
        const char *nombre;
        bool barrado;
        bool items;
    };
    const Caso casos[] = {
        {"barred, with items", true, true},
        {"barred, no items", true, false},
        {"not barred", false, true},
    };
    codigoMovimiento("FA", "FC", "S", "");
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        barro(k.barrado ? std::initializer_list<int>{19} : std::initializer_list<int>{});
        FRMFacturacionMostrador v;
        abro(v);
        if (k.items) {
            lineas = {{"A1", 2, 100}};
            v.Items()->Tecla(45);
            ASSERT_EQ(v.Items()->Lineas().UltimoItem, 0);
        }
        int pedidos = 0;
        QString area;
        alMostrarse<FRMContrasenia>([&](FRMContrasenia *d) {
            ++pedidos;
            area = RutinasGenerales::ParametrosTexto[1];
            d->reject();
        });
        v.close();
        DescartoRespuestasPendientes();
        const bool pide = k.barrado && k.items;
        EXPECT_EQ(pedidos, pide ? 1 : 0);
        EXPECT_EQ(v.isVisible(), pide) << "a password not given keeps the window";
        if (pide) {
            EXPECT_EQ(area, QStringLiteral("MO"));
            EXPECT_TRUE(v.Items()->Lineas().EnUso(0)) << "and its voucher";
        }
    }
}

// The counter's Accept, each voucher sold in the window and confirmed through it: the numbering
// row "SI091FC0001A" taken at once, nothing printed, and the sale posted with what its payment
// tab received.
class ConfirmacionMostrador : public VentanaMostrador
{
protected:
    void SetUp() override
    {
        VentanaMostrador::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The window puts the company's numbering back as it clears each voucher.
        DatosGenerales.VariosPre = DatosGenerales.VariosPreDefecto = QStringLiteral("S");
        codigoMovimiento("FA", "FC", "S", "A");
        // The funds accounts of the invoice's code (a zero-balance sale) and of the receipt's.
        for (const char *codigo : {"SI581VFA00", "SI581VRC00"})
            filaTablas(
                QString::fromLatin1(codigo),
                funcionTablas({{1, "1.3.01"}, {13, "1.3.02"}, {25, "1.1.01"}, {61, "1.1.06"}}));
        filaTablas(QStringLiteral("SI581VFA01"), funcionTablas({{1, "1.1.07"}}));
    }
    // A sale of two A1 at 100 (242 with VAT) for customer 1 under the condition given, its
    // payment tab filled by `pago` and the confirmation installed with no print.
    void vendo(FRMFacturacionMostrador &v, const char *condicion,
               const std::function<void(PanelCobro &)> &pago,
               std::deque<Linea> vendidas = {{"A1", 2, 100}})
    {
        abro(v, "1", condicion);
        lineas = std::move(vendidas);
        v.Items()->Tecla(45);
        ASSERT_TRUE(v.InstaloConfirmacion({}, {}));
        if (pago) {
            pago(*v.Cobro());
            v.Cobro()->Calculo(0, 0, 1);
        }
        dialogos.olvido();
    }
    QString contador() { return funcionTablas(QStringLiteral("SI091FC0001A")).left(8); }
    QStringList fondos()
    {
        return filas(
            QStringLiteral("SELECT RNG, CODIGO, CUENTA, DH, IMPLOCAL FROM MOVFDOSI ORDER BY RNG"));
    }
};

TEST_P(ConfirmacionMostrador, AcceptPostsTheSaleWithItsReceiptAndFundMovement)
{
    struct Caso
    {
        const char *nombre;
        const char *condicion;
        std::function<void(PanelCobro &)> pago;
        QStringList fondos;
        const char *signoSaldo; // of the invoice's customer voucher
        int comprobantesCuenta; // rows of CTACLICOMP: the invoice, and its receipt
        QStringList valores{};  // the values received into the portfolio: code, kind, currency
    };
    // A value typed in the payment grid through its line dialog.
    const auto valor = [](const char *codigo, const char *tipo, const char *moneda, double local,
                          double extranjero) {
        return [=](PanelCobro &p) {
            p.setDialogoRenglon([=](QWidget *) {
                RenglonCobro.codigo = QLatin1String(codigo);
                RenglonCobro.tipo = QLatin1String(tipo);
                RenglonCobro.moneda = QLatin1String(moneda);
                RenglonCobro.numero = QStringLiteral("00000077");
                RenglonCobro.local = local;
                RenglonCobro.extranjero = extranjero;
                return true;
            });
            p.Nuevo();
        };
    };
    const Caso casos[] = {
        {"nothing typed, the cash takes the total",
         "01",
         {},
         {"0001|FA|1.1.01|D|242", "0002|FA|1.3.01|H|242"},
         "0",
         1},
        {"the change is taken off the cash",
         "01",
         [](PanelCobro &p) { p.TXTEfectivoML()->setValor(300); },
         {"0001|FA|1.1.01|D|242", "0002|FA|1.3.01|H|242"},
         "0",
         1},
        {"part paid: a receipt for what was received",
         "03",
         [](PanelCobro &p) { p.TXTEfectivoML()->setValor(100); },
         {"0001|RC|1.1.01|D|100", "0002|RC|1.3.01|H|100"},
         "1",
         2},
        {"a credit note settles part on the customer's account",
         "01",
         [](PanelCobro &p) {
             p.TXTEfectivoML()->setValor(200);
             p.TXTImporteNC()->setValor(42);
         },
         {"0001|FA|1.1.01|D|200", "0002|FA|1.3.01|D|42", "0003|FA|1.3.01|H|242"},
         "0",
         1},
        {"a card coupon on the local cards' account",
         "01",
         valor("TJ", "T", "L", 242, 60.5),
         {"0001|FA|1.1.07|D|242", "0002|FA|1.3.01|H|242"},
         "0",
         1,
         {"TJ|T|L"}},
        {"a foreign cheque on the foreign values' account",
         "01",
         valor("CH", "C", "E", 242, 60.5),
         {"0001|FA|1.1.06|D|242", "0002|FA|1.3.01|H|242"},
         "0",
         1,
         {"CH|C|E"}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        for (const char *tabla : {"ITCABEZA", "ITITEMS", "CTACLI", "CTACLICOMP", "MOVFDOSC",
                                  "MOVFDOSI", "PLANCTAS", "STOCK", "VALOR"})
            ejecuto(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabla)));
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI091%'"));
        FRMFacturacionMostrador v;
        vendo(v, k.condicion, k.pago);
        v.CMDAceptar_Click();
        sinMensajes();
        EXPECT_EQ(contador(), QStringLiteral("00000001"));
        EXPECT_EQ(columna(QStringLiteral("SELECT NROCOMP FROM ITCABEZA")),
                  QStringList{QStringLiteral("000100000001")});
        EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("ITITEMS")), 1);
        EXPECT_EQ(columna(QStringLiteral("SELECT SIGNOSALDO FROM CTACLICOMP WHERE CODIGO = 'FA'")),
                  QStringList{QLatin1String(k.signoSaldo)});
        EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("CTACLICOMP")), k.comprobantesCuenta);
        EXPECT_EQ(fondos(), k.fondos);
        EXPECT_EQ(filas(QStringLiteral("SELECT CODVALOR, CDT, MONEDA FROM VALOR")), k.valores);
        EXPECT_EQ(filas(QStringLiteral("SELECT TEXTO, ORIGMOV FROM MOVFDOSC")),
                  QStringList{QStringLiteral("COBRANZA FACTURACION MOSTRADOR|FM")});
        EXPECT_EQ(columna(QStringLiteral("SELECT DISTINCT NOMCUENTA FROM PLANCTAS")),
                  QStringList{QStringLiteral("ALTA POR FACTURACION MOSTRADOR")})
            << "the accounts nobody defined are created";
        EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("FACPENDIENTES")), 0);
        EXPECT_TRUE(cliente(v)->text().isEmpty()) << "the window is ready for the next sale";
        EXPECT_TRUE(v.findChild<QWidget *>(QStringLiteral("PNLCabeza"))->isEnabled());
    }
}

// What the items and the code make of the sale, each cash sale of 242 accepted in the window:
// a kit leaves its components and enters itself under its own slips, a text line of no units is
// posted with the goods but moves no stock, and a code issued in foreign currency keeps the
// total in that currency with its local worth at the day's rate.
TEST_P(ConfirmacionMostrador, AcceptPostsTheItemsAndTheCurrencyTheSaleHolds)
{
    struct Caso
    {
        const char *nombre;
        std::function<void()> preparo; // before the window opens
        std::deque<Linea> vendidas;
        QStringList cabezas; // CODMOV of each ITCABEZA row
        QStringList items;   // ITEM|ARTICULO|UNIDADES of the invoice
        QStringList stock;   // ARTICULO|units, of the articles whose stock moved
        const char *cuenta;  // TOTALML|TOTALME of the invoice's customer voucher
        QStringList fondos;
    };
    const Caso casos[] = {
        {"a kit",
         [this] {
             ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,MODIFDESCR,"
                                    "INVENTARIO,KIT) VALUES ('KT','Kit','01','N','S','S')"));
             ejecuto(QStringLiteral("INSERT INTO COMPOSIC (PRODUCTO,MATPRIMA,CANTIDAD,SECUENCIA) "
                                    "VALUES ('KT','A2',3,1)"));
             for (const auto &[codigo, sentido] : {std::pair{"VS", "S"}, std::pair{"VE", "E"}})
                 filaTablas(QStringLiteral("SI121") + QLatin1String(codigo),
                            funcionTablas({{1, codigo}, {16, "VP"}, {19, "1"}, {22, sentido}}));
             DatosGenerales.SalidaKit = QStringLiteral("VS");
             DatosGenerales.EntradaKit = QStringLiteral("VE");
         },
         {{"KT", 2, 100}},
         {"FA", "VE", "VS"},
         {"0001|KT|2"},
         {"A2|-6"},
         "242|60.5",
         {"0001|FA|1.1.01|D|242", "0002|FA|1.3.01|H|242"}},
        {"a text line of no units",
         [this] {
             ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,MODIFDESCR) "
                                    "VALUES ('TX','Texto','01','S')"));
         },
         {{"A1", 2, 100}, {"TX", 0, 0}},
         {"FA"},
         {"0001|A1|2", "0002|TX|0"},
         {"A1|-2"},
         "242|60.5",
         {"0001|FA|1.1.01|D|242", "0002|FA|1.3.01|H|242"}},
        {"a code issued in foreign currency",
         [this] {
             QString f = funcionTablas(QStringLiteral("SI121FA"));
             f.replace(47, 1, QStringLiteral("E"));
             ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI121FA'"));
             filaTablas(QStringLiteral("SI121FA"), f);
         },
         {{"A1", 2, 100}},
         {"FA"},
         {"0001|A1|2"},
         {"A1|-2"},
         "968|242",
         // The customer's side on the foreign vouchers' account.
         {"0001|FA|1.1.01|D|968", "0002|FA|1.3.02|H|968"}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        Transaccion exterior(*ConexionGestion);
        // The day's rate the window reads as it opens.
        filaTablas(QStringLiteral("SI371") +
                       DatosGenerales.FechaTrabajo.toString(QStringLiteral("yyyyMMdd")),
                   QStringLiteral("      4.00"));
        k.preparo();
        {
            FRMFacturacionMostrador v;
            vendo(v, "01", {}, k.vendidas);
            v.CMDAceptar_Click();
            sinMensajes();
            EXPECT_EQ(columna(QStringLiteral("SELECT CODMOV FROM ITCABEZA ORDER BY CODMOV")),
                      k.cabezas);
            EXPECT_EQ(filas(QStringLiteral("SELECT ITEM, ARTICULO, UNIDADES FROM ITITEMS WHERE "
                                           "CODMOV = 'FA' ORDER BY ITEM")),
                      k.items);
            EXPECT_EQ(filas(QStringLiteral("SELECT ARTICULO, SUM(UNIDADES) FROM STOCK GROUP BY "
                                           "ARTICULO HAVING SUM(UNIDADES) <> 0 ORDER BY "
                                           "ARTICULO")),
                      k.stock);
            EXPECT_EQ(filas(QStringLiteral("SELECT TOTALML, TOTALME FROM CTACLICOMP WHERE "
                                           "CODIGO = 'FA'")),
                      QStringList{QLatin1String(k.cuenta)});
            EXPECT_EQ(fondos(), k.fondos);
        }
        exterior.rollback();
        DatosGenerales.SalidaKit.clear();
        DatosGenerales.EntradaKit.clear();
        dialogos.olvido();
    }
}

// A credit note applied to an invoice of the customer's account is posted under that invoice's
// head, so that it settles the invoice instead of standing alone.
TEST_P(ConfirmacionMostrador, ACreditNoteAppliedToAnInvoiceIsPostedUnderItsHead)
{
    ejecuto(QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD) "
                           "VALUES ('0000001','000100000042','FA','000000000000','FA')"));
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,LETRA,NROREAL,"
                       "FECEMISION) VALUES (?,?,?,?,?,?)"),
        {QStringLiteral("0000001"), QStringLiteral("000100000042"), QStringLiteral("FA"),
         QStringLiteral("A"), QStringLiteral("000100000042"), QDate(2026, 2, 20)}));
    codigoMovimiento("CR", "NC", "E", "A");
    QString nota = funcionTablas(QStringLiteral("SI121CR"));
    nota.replace(59, 1, QStringLiteral("-"));
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI121CR'"));
    filaTablas(QStringLiteral("SI121CR"), nota);
    FRMFacturacionMostrador v;
    control<QLineEdit>(v, "TXTAplicacionS")->setText(QStringLiteral("0001"));
    control<QLineEdit>(v, "TXTAplicacion")->setText(QStringLiteral("42"));
    abro(v, "1", "02", "CR");
    lineas = {{"A1", 2, 100}};
    v.Items()->Tecla(45);
    ASSERT_TRUE(v.InstaloConfirmacion({}, {}));
    dialogos.olvido();
    v.CMDAceptar_Click();
    sinMensajes();
    EXPECT_EQ(filas(QStringLiteral("SELECT CABEZA, CODCABEZA, APLICADO, CODAPLICAD FROM CTACLI "
                                   "ORDER BY APLICADO")),
              (QStringList{QStringLiteral("000100000042|FA|000000000000|FA"),
                           QStringLiteral("000100000042|FA|000100000001|CR")}));
    EXPECT_EQ(filas(QStringLiteral("SELECT NROINTERNO, CODIGO FROM CTACLICOMP WHERE CODIGO = "
                                   "'CR'")),
              QStringList{QStringLiteral("000100000001|CR")});
    EXPECT_EQ(filas(QStringLiteral("SELECT ARTICULO, SUM(UNIDADES) FROM STOCK GROUP BY "
                                   "ARTICULO")),
              QStringList{QStringLiteral("A1|2")})
        << "the goods come back";
}

// A sale on account of a customer who takes delivery notes prints one with its invoice: the
// first copy without values of the format numbers it from its own counter, and the invoice
// records it.
TEST_P(ConfirmacionMostrador, TheDeliveryNoteOfASaleOnAccountTakesItsOwnNumber)
{
    ejecuto(QStringLiteral("UPDATE CLIENTES SET COPIASREM = '1' WHERE NUMERO = '0000001'"));
    filaTablas(QStringLiteral("SI141FCA01"), funcionTablas({{1, "Original"}, {16, "S"}}));
    filaTablas(QStringLiteral("SI141FCA02"), funcionTablas({{1, "Remito"}, {16, "N"}}));
    FRMFacturacionMostrador v;
    vendo(v, "02", {});
    v.CMDAceptar_Click();
    sinMensajes();
    const QStringList remitos =
        columna(QStringLiteral("SELECT CLAVE FROM TABLAS WHERE CLAVE LIKE 'SI091RE0001%'"));
    ASSERT_EQ(remitos.size(), 1);
    EXPECT_EQ(funcionTablas(remitos.first()).left(8), QStringLiteral("00000001"));
    EXPECT_EQ(filas(QStringLiteral("SELECT NROCOMP, NROREMITO FROM ITCABEZA")),
              QStringList{QStringLiteral("000100000001|000100000001")});
    EXPECT_EQ(columna(QStringLiteral("SELECT REMITO FROM CTACLICOMP")),
              QStringList{QStringLiteral("000100000001")});
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("MOVFDOSI")), 0) << "nothing collected";
}

// Each check before the number: its message, the tab and box to mend, nothing numbered.
TEST_P(ConfirmacionMostrador, ARefusalBeforeTheNumberSaysWhyAndTakesNone)
{
    struct Caso
    {
        const char *nombre;
        const char *condicion;
        std::initializer_list<int> barradas; // the user's options, read as the window opens
        std::function<void()> preparo;
        std::function<void(PanelCobro &)> pago;
        const char *mensaje;
        const char *foco;
    };
    const Caso casos[] = {
        {"a receipt sale with nothing received",
         "03",
         {},
         {},
         {},
         "No se ha ingresado la cobranza del comprobante",
         "TXTEfectivoML"},
        {"a zero-balance sale paid in part",
         "01",
         {},
         {},
         [](PanelCobro &p) { p.TXTEfectivoML()->setValor(100); },
         "No se ha cobrado totalmente el comprobante",
         "TXTEfectivoML"},
        {"a credit note typed by a user barred from it",
         "01",
         {25},
         [this] { dialogos.respondo(Dialogos::Respuesta::No); },
         [](PanelCobro &p) {
             p.TXTEfectivoML()->setValor(200);
             p.TXTImporteNC()->setValor(42);
         },
         "Ud. No esa habilitado para Ingresar Importe de Nota de Crédito.",
         "TXTImporteNC"},
        {"no funds account for the cash",
         "01",
         {},
         [this] {
             ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI581VFA00'"));
             filaTablas(QStringLiteral("SI581VFA00"), funcionTablas({{1, "1.3.01"}}));
         },
         {},
         "Faltan definir las cuentas de fondos en Opciones/Fondos.\n\nEl asiento generado en "
         "fondos no balanceara.",
         "CMDAceptar"},
        {"an article deleted meanwhile",
         "01",
         {},
         [this] { ejecuto(QStringLiteral("DELETE FROM ARTICULO WHERE NUMERO = 'A1'")); },
         {},
         "El artículo A1 del item 001 ya no existe",
         "Tabla"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        barro(k.barradas);
        FRMFacturacionMostrador v;
        vendo(v, k.condicion, k.pago);
        if (k.preparo)
            k.preparo();
        v.CMDAceptar_Click();
        ASSERT_FALSE(dialogos.mostrados().isEmpty());
        EXPECT_TRUE(dialogos.mostrados().first().texto.startsWith(QString::fromUtf8(k.mensaje)))
            << dialogos.mostrados().first().texto.toStdString();
        const QString foco = QString::fromLatin1(k.foco);
        QWidget *esperado = foco == QLatin1String("Tabla")        ? v.Items()->Tabla()->Vista()
                            : foco == QLatin1String("CMDAceptar") ? v.findChild<QWidget *>(foco)
                                                                  : v.Control(foco);
        EXPECT_EQ(QApplication::focusWidget(), esperado);
        EXPECT_EQ(funcionTablas(QStringLiteral("SI091FC0001A")), QStringLiteral("<no existe>"))
            << "no number taken";
        EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("ITCABEZA")), 0);
        EXPECT_FALSE(v.findChild<QWidget *>(QStringLiteral("PNLCabeza"))->isEnabled())
            << "the voucher stays on screen";
        dialogos.sinRespuestas();
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,MODIFDESCR) "
                               "SELECT 'A1','Artículo 1','01','N' WHERE NOT EXISTS (SELECT 1 "
                               "FROM ARTICULO WHERE NUMERO = 'A1')"));
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI581VFA00'"));
        filaTablas(QStringLiteral("SI581VFA00"),
                   funcionTablas({{1, "1.3.01"}, {13, "1.3.02"}, {25, "1.1.01"}}));
    }
}

// A zero-balance sale whose cash the check filled keeps it shown after a later refusal.
TEST_P(ConfirmacionMostrador, TheCashTheCheckFilledStaysInTheTab)
{
    FRMFacturacionMostrador v;
    vendo(v, "01", {});
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI581VFA00'"));
    v.CMDAceptar_Click();
    EXPECT_DOUBLE_EQ(v.Cobro()->TXTEfectivoML()->Valor(), 242);
    EXPECT_EQ(v.Cobro()->LBLSaldo()->text(), QStringLiteral("SALDO"));
    EXPECT_EQ(RutinasGenerales::ConviertoNumero(v.Cobro()->TXTSaldo()->text()), 0);
}

// A write of the posting refused: the voucher stays numbered in its counter pending row, and
// the same window's next Accept, or once that window is gone the counter's next opening (never
// the wholesale window's), posts it under the number it took.
TEST_P(ConfirmacionMostrador, AFailedPostingIsResumedUnderTheNumberItTook)
{
    QStringList sentencias;
    {
        Transaccion exterior(*ConexionGestion);
        FRMFacturacionMostrador v;
        vendo(v, "03", [](PanelCobro &p) { p.TXTEfectivoML()->setValor(100); });
        ConexionQueFalla contar(*ConexionGestion, 1 << 30);
        v.CMDAceptar_Click();
        ASSERT_EQ(FilasDe(*ConexionGestion, QStringLiteral("ITCABEZA")), 1);
        sentencias = contar.sentencias();
        exterior.rollback();
    }
    const auto pendientes = [this] {
        return columna(QStringLiteral("SELECT ORIGEN FROM FACPENDIENTES"));
    };
    for (const char *tabla : {"ITCABEZA", "CTACLICOMP", "CTACLI", "MOVFDOSC", "MOVFDOSI"}) {
        for (const bool reabro : {false, true}) {
            SCOPED_TRACE(std::string(tabla) + (reabro ? " reopened" : " accepted again"));
            const QString prefijo = QStringLiteral("INSERT INTO ") + QLatin1String(tabla);
            int enesima = 0;
            while (enesima < sentencias.size() && !sentencias[enesima].startsWith(prefijo))
                ++enesima;
            ASSERT_LT(enesima, sentencias.size());
            Transaccion exterior(*ConexionGestion);
            {
                FRMFacturacionMostrador v;
                vendo(v, "03", [](PanelCobro &p) { p.TXTEfectivoML()->setValor(100); });
                {
                    ConexionQueFalla falla(*ConexionGestion, enesima + 1);
                    v.CMDAceptar_Click();
                    EXPECT_TRUE(falla.fallo());
                }
                EXPECT_TRUE(dialogos.mostrados().last().texto.contains(
                    QStringLiteral("000100000001 quedó numerado e impreso pero no se registró")));
                EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("ITCABEZA")), 0);
                EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("MOVFDOSI")), 0);
                EXPECT_EQ(pendientes(), QStringList{QStringLiteral("MO")});
                EXPECT_FALSE(v.findChild<QWidget *>(QStringLiteral("TBLDatos"))->isEnabled())
                    << "the voucher held is locked";
                if (!reabro) {
                    v.CMDAceptar_Click();
                } else {
                    v.close();
                    EXPECT_TRUE(v.isVisible()) << "the window will not close on it";
                }
            }
            if (reabro) {
                EXPECT_EQ(SesionFacturacion::ConfirmacionFactura::ReanudoPendientes(), 0)
                    << "the wholesale window leaves the counter's rows alone";
                dialogos.olvido();
                FRMFacturacionMostrador otra;
                EXPECT_TRUE(dialogos.mostrados().last().texto.startsWith(
                    QStringLiteral("Se registraron 1 comprobantes")));
            }
            EXPECT_EQ(columna(QStringLiteral("SELECT NROCOMP FROM ITCABEZA")),
                      QStringList{QStringLiteral("000100000001")});
            EXPECT_EQ(fondos(), (QStringList{QStringLiteral("0001|RC|1.1.01|D|100"),
                                             QStringLiteral("0002|RC|1.3.01|H|100")}));
            EXPECT_EQ(contador(), QStringLiteral("00000001")) << "no second number";
            EXPECT_EQ(pendientes(), QStringList{});
            exterior.rollback();
            dialogos.olvido();
        }
    }
}

// A print that does not come out (an output that would not open, a form given up) posts
// nothing: the voucher stays held under its number with its pending row, and the next Accept
// prints it and posts it under that number.
TEST_P(ConfirmacionMostrador, APrintThatFailsPostsNothingAndTheNextAcceptPrintsAndPostsIt)
{
    int impresiones = 0;
    bool sale = false;
    SesionFacturacion::ServiciosImpresionFactura impresion;
    impresion.Imprimo = [&](SesionFacturacion::DatosPosteo &) {
        ++impresiones;
        SesionFacturacion::ResultadoImpresion r;
        r.impreso = sale;
        return r;
    };
    FRMFacturacionMostrador v;
    vendo(v, "03", [](PanelCobro &p) { p.TXTEfectivoML()->setValor(100); });
    ASSERT_TRUE(v.InstaloConfirmacion(impresion, {}));
    v.CMDAceptar_Click();
    EXPECT_EQ(impresiones, 1);
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("ITCABEZA")), 0);
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("MOVFDOSI")), 0);
    EXPECT_EQ(columna(QStringLiteral("SELECT ORIGEN FROM FACPENDIENTES")),
              QStringList{QStringLiteral("MO")});
    sale = true;
    dialogos.olvido();
    v.CMDAceptar_Click();
    EXPECT_EQ(impresiones, 2);
    EXPECT_EQ(columna(QStringLiteral("SELECT NROCOMP FROM ITCABEZA")),
              QStringList{QStringLiteral("000100000001")});
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("MOVFDOSI")), 2);
    EXPECT_EQ(contador(), QStringLiteral("00000001")) << "no second number";
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("FACPENDIENTES")), 0);
}

TMOX_MOTORES_DE_PRUEBA(ConfirmacionMostrador);

// The counter at a workstation whose fiscal printer (logical printer "03", on COM2) is the
// simulated one on a pseudo-terminal, of either model group: the copy row of the invoice's
// format names that printer, so the header opens the printer and Accept prints the voucher on
// it and posts it under the number the printer gave.
class ConfirmacionMostradorFiscal : public ConfirmacionMostrador
{
protected:
    struct Modelo
    {
        const char *nombre;
        const char *familia; // of the simulated printer
        const char *marca;
        const char *modelo;
        bool primerGrupo;
        char abro, item, cierro; // the voucher's commands in its protocol
        const char *unidades;    // and the item's fields
        const char *precio;
    };
    static constexpr Modelo kModelos[] = {
        {"library slip printer, first group", "biblioteca", "HASAR", "SMH/P-320F", true, '@', 'B',
         'E', "2.0000000000", "121.0000"},
        {"framed ticket printer, second group", "epson", "EPSON", "TM-U220AF", false, '\x60',
         '\x62', '\x65', "00002000", "000012100"},
    };

    void SetUp() override
    {
        ConfirmacionMostrador::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        qputenv("TMOX_REGISTRO", m_dir.filePath(QStringLiteral("registro.ini")).toLocal8Bit());
        m_terminal = {ImpresoraFiscalTerminal, ImpresoraFiscalHojaSuelta,
                      ImpresoraFiscalNotasCredito};
        // A voucher printed by format asks for the counter's comment unless the company says not.
        DatosGenerales.Comentario = QStringLiteral("N");
        // A final consumer on account, whose invoice "B" the printer numbers without asking for
        // a CAI.
        filaTablas(QStringLiteral("SI021C04"), funcionTablas({{1, "Consumidor"}, {16, "04BB"}}));
        ejecuto(QStringLiteral(
            "INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO,FACTURABLE,"
            "CALCPIBPR,CONDVTA) VALUES ('0000006','Consumidor Final','04','S','N','02')"));
        // The invoice's one copy, valued, on printer "03" for letter "B" (its second group).
        filaTablas(QStringLiteral("SI141FCA01"),
                   funcionTablas({{1, "Original"}, {16, "S"}, {50, "1"}, {52, "0"}, {73, "3"}}));
    }
    void TearDown() override
    {
        apago();
        std::tie(ImpresoraFiscalTerminal, ImpresoraFiscalHojaSuelta, ImpresoraFiscalNotasCredito) =
            m_terminal;
        qunsetenv("TMOX_REGISTRO");
        ConfirmacionMostrador::TearDown();
    }
    // The printer of the model at this workstation, found as a company's opening finds it, and
    // no voucher posted yet, the counter of invoices "B" at 100.
    void enciendo(const Modelo &m)
    {
        apago();
        limpio();
        m_impresora = std::make_unique<ImpresoraSimulada>(QLatin1String(m.familia));
        ASSERT_FALSE(m_impresora->dispositivo().isEmpty()) << "the simulated printer did not start";
        Registry::GraboRegistro(QStringLiteral("Puertos"), QStringLiteral("COM2"),
                                m_impresora->dispositivo());
        RutinasImpresion::EliminoImpresora(QStringLiteral("03"));
        DefinicionImpresora d;
        d.codigo = QStringLiteral("03");
        d.tipo = QStringLiteral("F");
        d.descripcion = QStringLiteral("Fiscal mostrador");
        d.marca = QLatin1String(m.marca);
        d.modelo = QLatin1String(m.modelo);
        d.puntoVenta = QStringLiteral("0001");
        d.puerto = QStringLiteral("COM2");
        d.comprobante = QStringLiteral("C");
        ASSERT_TRUE(RutinasImpresion::GraboDefinicionImpresora(d, true, true));
        ImpresoraFiscalTerminal = FISCAL::BuscadorImpresoraFiscal();
        ASSERT_TRUE(ImpresoraFiscalTerminal);
        ASSERT_EQ(ImpresoraFiscalHojaSuelta, m.primerGrupo);
    }
    void apago()
    {
        FiscalEpson::Modulo().CierroPuerto();
        m_impresora.reset();
    }
    QString contadorB() { return funcionTablas(QStringLiteral("SI091FC0001B")).left(8); }
    // Each model's printer in turn, and a window on it holding that sale, handed to `caso`.
    void enCadaModelo(const std::function<void(const Modelo &, FRMFacturacionMostrador &)> &caso)
    {
        for (const Modelo &m : kModelos) {
            SCOPED_TRACE(m.nombre);
            enciendo(m);
            if (HasFatalFailure())
                return;
            FRMFacturacionMostrador v;
            vendoEnLaImpresora(v);
            caso(m, v);
        }
    }
    // A cash sale to the final consumer of two A1 at 100 accepted in the window as it stands, its
    // own confirmation in force.
    void vendoEnLaImpresora(FRMFacturacionMostrador &v)
    {
        abro(v, "6", "01");
        lineas = {{"A1", 2, 100}};
        v.Items()->Tecla(45);
        dialogos.olvido();
    }
    // The voucher's commands among those the printer received (the status queries and the
    // closing's texts left out), once the closing has reached it.
    QByteArray esperoCierre(const Modelo &m)
    {
        const QByteArray voucher = QByteArray() + m.abro + m.item + m.cierro;
        QByteArray c;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                c.clear();
                for (const QByteArray &p : m_impresora->paquetes())
                    if (voucher.contains(p.at(2)))
                        c += p.at(2);
                return c.endsWith(m.cierro);
            },
            5000));
        return c;
    }
    // The first packet of the command received.
    QByteArray paquete(char comando)
    {
        for (const QByteArray &p : m_impresora->paquetes())
            if (p.at(2) == comando)
                return p;
        return {};
    }

    std::unique_ptr<ImpresoraSimulada> m_impresora;

private:
    void limpio()
    {
        for (const char *tabla : {"ITCABEZA", "ITITEMS", "CTACLI", "CTACLICOMP", "MOVFDOSC",
                                  "MOVFDOSI", "PLANCTAS", "STOCK", "VALOR", "FACPENDIENTES"})
            ejecuto(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabla)));
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI091%'"));
        filaTablas(QStringLiteral("SI091FC0001B"), QStringLiteral("00000100"));
    }
    std::tuple<bool, bool, bool> m_terminal;
};

TEST_P(ConfirmacionMostradorFiscal, AcceptPrintsTheVoucherOnThePrinterAndPostsItUnderItsNumber)
{
    enCadaModelo([this](const Modelo &m, FRMFacturacionMostrador &v) {
        v.CMDAceptar_Click();
        sinMensajes();
        // The simulated printer's last invoice "B" is 123; the branch is the printer's point of
        // sale.
        const QString numero = QStringLiteral("000100000124");
        EXPECT_EQ(columna(QStringLiteral("SELECT NROCOMP FROM ITCABEZA")), QStringList{numero});
        EXPECT_EQ(columna(QStringLiteral("SELECT NROINTERNO FROM CTACLICOMP")),
                  QStringList{numero});
        EXPECT_EQ(contadorB(), QStringLiteral("00000124")) << "the counter follows the printer";
        EXPECT_EQ(fondos(), (QStringList{QStringLiteral("0001|FA|1.1.01|D|242"),
                                         QStringLiteral("0002|FA|1.3.01|H|242")}));
        EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("FACPENDIENTES")), 0);
        // Opened once, its one item with its description, units and price with VAT, closed.
        const QByteArray enviados = esperoCierre(m);
        EXPECT_EQ(enviados, (QByteArray() + m.abro + m.item + m.cierro));
        const QByteArray item = paquete(m.item);
        EXPECT_TRUE(item.contains(QString(QStringLiteral("Artículo 1")).toLatin1()))
            << item.toStdString();
        EXPECT_TRUE(item.contains(m.unidades)) << item.toStdString();
        EXPECT_TRUE(item.contains(m.precio)) << item.toStdString();
        EXPECT_TRUE(cliente(v)->text().isEmpty()) << "the window is ready for the next sale";
    });
}

// The printer that runs out of paper at the item: nothing of the voucher is posted, the window
// leaves only Cancel, and Cancel annuls it on the printer and records the annulled voucher
// under the number the printer consumed, so that no number goes missing.
TEST_P(ConfirmacionMostradorFiscal, APrinterThatFailsMidVoucherPostsNothingAndCancelKeepsTheNumber)
{
    enCadaModelo([this](const Modelo &, FRMFacturacionMostrador &v) {
        ASSERT_TRUE(m_impresora->ordeno(QStringLiteral("sinpapel 1")));
        v.CMDAceptar_Click();
        EXPECT_FALSE(dialogos.textos().isEmpty()) << "the printer's refusal is told";
        for (const char *tabla :
             {"ITCABEZA", "ITITEMS", "CTACLI", "CTACLICOMP", "MOVFDOSI", "FACPENDIENTES"})
            EXPECT_EQ(FilasDe(*ConexionGestion, QLatin1String(tabla)), 0) << tabla;
        EXPECT_EQ(contadorB(), QStringLiteral("00000100"));
        EXPECT_FALSE(v.findChild<QWidget *>(QStringLiteral("TBLDatos"))->isEnabled())
            << "the voucher open on the printer is held";
        dialogos.olvido();
        v.CMDCancelar_Click();
        // Under the number its heading used up on the printer, which no other voucher takes.
        EXPECT_EQ(filas(QStringLiteral("SELECT NROINTERNO, TOTALML, CODIGO FROM CTACLICOMP")),
                  QStringList{QStringLiteral("000100000124|0|FA")});
        EXPECT_EQ(contadorB(), QStringLiteral("00000124"));
        EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("CTACLI")), 1) << "its ledger row";
        for (const char *tabla : {"ITCABEZA", "MOVFDOSI", "FACPENDIENTES"})
            EXPECT_EQ(FilasDe(*ConexionGestion, QLatin1String(tabla)), 0) << tabla;
        EXPECT_TRUE(cliente(v)->text().isEmpty()) << "nothing is left open: the next sale";
    });
}

TMOX_MOTORES_DE_PRUEBA(ConfirmacionMostradorFiscal);

TMOX_MOTORES_DE_PRUEBA(VentanaMostrador);

} // namespace
