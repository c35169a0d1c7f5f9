// The supplier movements window offscreen, on each engine: an invoice typed from its supplier to
// a balanced entry in each country the amounts differ for, and the header's rules as the window
// runs them (the CAI's bar code, an electronic voucher's CAI due date, a refused date, a code
// without its row, the two ways out of the entry panel).

#include "Auditoria.h"
#include "BrowseGrid.h"
#include "ComboMultiColumna.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "CopiasDePrueba.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EmpresaDePrueba.h"
#include "EstacionDePrueba.h"
#include "FRMConsulta.h"
#include "FRMCtaCteProveedores.h"
#include "FRMReaplicacion.h"
#include "FRMRevertirOrdenPago.h"
#include "FilasDeGrilla.h"
#include "FocoDePrueba.h"
#include "GrillaArreglo.h"
#include "ListaOpciones.h"
#include "MDIMenuPrincipal.h"
#include "MenuDePrueba.h"
#include "ModeloGrilla.h"
#include "NumeracionSugerida.h"
#include "NumerosYParametros.h"
#include "OtroPuesto.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "PreguntaConAccion.h"
#include "PuestoDePrueba.h"
#include "Reaplicacion.h"
#include "RutinasDorselImputaciones.h"
#include "RutinasDorselTasas.h"
#include "RutinasGeneralesNumeros.h"
#include "TablasCombos.h"
#include "TextoDePdf.h"
#include "TextosDePrueba.h"
#include "Transaccion.h"
#include "Ventanas.h"
#include "VentanasDePrueba.h"
#include "VentanasInterfaz.h"

#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include <gtest/gtest.h>

namespace {

// A number of branch 0001 as the numbering dialog chooses it, with no row to raise.
NumeracionSugerida::Eleccion eleccionVentanaProv(const QString &numero)
{
    NumeracionSugerida::Eleccion e;
    e.sucursal = QStringLiteral("0001");
    e.numero = numero;
    return e;
}

using namespace CtaCteProveedores;
namespace Imp = RutinasDorsel::Imputacion;

const char *const kCabezaProv = "000000000000";

QString funcionVentana(std::initializer_list<std::pair<int, const char *>> campos)
{
    QString f(100, QLatin1Char(' '));
    for (const auto &[posicion, texto] : campos) {
        const QString t = QString::fromUtf8(texto);
        f.replace(posicion - 1, t.size(), t);
    }
    return f;
}

class VentanaCtaCteProveedores : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_guardados = {DatosGenerales.PAIS,
                       DatosGenerales.NMOD,
                       DatosGenerales.ImpProv,
                       DatosGenerales.FormatoImportes,
                       DatosGenerales.EstructuraProveedores,
                       DatosGenerales.TotalAst};
        m_trabajo = DatosGenerales.FechaTrabajo;
        DatosGenerales.NMOD.clear();
        DatosGenerales.ImpProv = QStringLiteral("T");
        DatosGenerales.TotalAst = QStringLiteral("S");
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.FormatoImportes = QStringLiteral("##########,##0.00");
        DatosGenerales.EstructuraProveedores = QStringLiteral("17");
        DatosGenerales.FechaTrabajo = QDate(2026, 12, 10);
        filaTablas(QStringLiteral("SI121FA"), funcionVentana({{1, "Factura Compra"},
                                                              {16, "FP"},
                                                              {19, "1"},
                                                              {21, "A"},
                                                              {26, "S"},
                                                              {50, "P"},
                                                              {51, "01"},
                                                              {60, "+"}}));
        filaTablas(QStringLiteral("SI03101"), QStringLiteral("Buenos Aires"));
        // One row for each combo of the panel.
        for (const char *clave :
             {"SI08130", "SI25101", "SI10101", "SI06101", "SI1310001", "SI4911"})
            filaTablas(QString::fromLatin1(clave), funcionVentana({{1, "Una"}, {31, "C"}}));
        filaTablas(QStringLiteral("SI4315.1.01"), funcionVentana({{1, "Compras"}}));
        filaTablas(QStringLiteral("SI4312.1.01"), funcionVentana({{1, "Proveedores"}}));
        filaTablas(QStringLiteral("SI4311.1.05"), funcionVentana({{1, "IVA Credito"}}));
        ejecuto(QStringLiteral(
            "INSERT INTO PROVEEDO (NUMERO,RAZONSOC,IMPUESTO,CODFACT,PROVINCIA,CALCPIBPR,CAI,"
            "IMPUTACML,IMPUTACRML,IMPUTACME,IMPUTACRME) VALUES ('0000010','Diez S.A.','RI',"
            "'FA','01','N','61234567890123','2.1.01','5.1.01','2.1.01','5.1.01')"));
    }
    void TearDown() override
    {
        DatosGenerales.PAIS = m_guardados[0];
        DatosGenerales.NMOD = m_guardados[1];
        DatosGenerales.ImpProv = m_guardados[2];
        DatosGenerales.FormatoImportes = m_guardados[3];
        DatosGenerales.EstructuraProveedores = m_guardados[4];
        DatosGenerales.TotalAst = m_guardados[5];
        DatosGenerales.FechaTrabajo = m_trabajo;
        EstacionDePrueba::TearDown();
    }
    // The supplier's purchase tax code and the article code of one rate line, at a percentage.
    void impuestos(const char *alicuota)
    {
        filaTablas(
            QStringLiteral("SI021PRI"),
            funcionVentana({{1, "Resp.Inscripto"}, {18, "A"}, {19, "ACCCC"}, {26, alicuota}}));
        filaTablas(QStringLiteral("SI021A01"),
                   funcionVentana({{1, "Gravado"}, {26, alicuota}, {61, "1"}}));
    }
    // The entry model: the taxed base to purchases, the VAT when it is in the total, the
    // total to the supplier.
    void modelo(bool conIva)
    {
        int n = 0;
        const auto fila = [this, &n](const char *cuenta, const char *lado, const char *casilla) {
            filaTablas(QStringLiteral("SI56101%1").arg(++n, 3, 10, QLatin1Char('0')),
                       funcionVentana({{1, cuenta}, {16, lado}, {17, casilla}}));
        };
        fila("*", "D", "1");
        if (conIva)
            fila("1.1.05", "D", "3");
        fila("/", "H", "D");
    }
    // What posting an invoice of 21 % reads: the tax codes, the entry model with its VAT, the
    // voucher kinds of the codes; the invoice's one valued copy, which the PDF printer writes
    // into `m_pdf` (a voucher whose format prints nothing is not numbered).
    void preparoPosteo()
    {
        impuestos("21.00");
        modelo(true);
        m_pdf = definoPdfAutomatico(QStringLiteral("PDF Compras"));
        filaTablas(QStringLiteral("SI6411C001"), QStringLiteral("1001A1513  "));
        filaTablas(QStringLiteral("SI141FPA9"),
                   CopiaDePrueba(QStringLiteral("ORIGINAL"), QStringLiteral("S"), 0, 1, 0, 1,
                                 QStringLiteral("02")));
        ejecuto(QStringLiteral("UPDATE TABLAS SET ALFA02=SUBSTR(FUNCION,16,2) WHERE CLAVE LIKE "
                               "'SI121%'"));
    }
    // The numbering dialog of the posting answered with the number of branch 0001 given.
    static void numeroDePosteo(FRMCtaCteProveedores &v, const char *numero)
    {
        CtaCteProveedores::DialogosPosteo d;
        d.PidoNumero = [numero](const CtaCteProveedores::ComprobanteProveedor &) {
            return eleccionVentanaProv(QLatin1String(numero));
        };
        v.setDialogosPosteo(d);
    }
    // The header of a new voucher typed and accepted.
    void encabezado(FRMCtaCteProveedores &v)
    {
        v.Nuevo();
        ASSERT_TRUE(v.PanelEntrada()->isVisible());
        auto *proveedor = v.control<QLineEdit>("TXTProveedor");
        proveedor->setFocus();
        proveedor->setText(QStringLiteral("10"));
        QTest::keyClick(proveedor, Qt::Key_Return);
        ASSERT_EQ(proveedor->text(), QStringLiteral("0000010"));
        ASSERT_EQ(v.findChild<QLabel *>(QStringLiteral("LBLTexto(0)"))->text(),
                  QStringLiteral("Diez S.A."));
        ASSERT_EQ(v.control<ComboMultiColumna>("COMCodMov")->Valor(), QStringLiteral("FA"));
        v.Continuar();
    }
    // An invoice of 121 typed on a new voucher, its entry suggested and its classification
    // chosen: what remains is the authorisation code and the income-tax regime.
    void tecleoFactura(FRMCtaCteProveedores &v)
    {
        encabezado(v);
        ArregloLineas &tasas = v.Importes().tasasML;
        tasas(0, RutinasDorsel::kTasaGravado) = QStringLiteral("121");
        v.TabDatos()->setCurrentIndex(kFichaLocal);
        v.TDBTasasML()->setFilaActual(0);
        v.TDBTasasML()->Vista()->setFocus();
        QTest::keyClick(v.TDBTasasML()->Vista(), Qt::Key_I);
        v.TabDatos()->setCurrentIndex(kFichaImputaciones);
        EXPECT_TRUE(v.Asiento().sugerido);
        v.control<QLineEdit>("TXTNroReal")->setText(QStringLiteral("55"));
        v.control<EditFecha>("TXTFecContabilizacion")
            ->setValor(v.control<EditFecha>("TXTFecEmision")->Valor());
        v.control<ComboMultiColumna>("COMFiscal")->setValor(QStringLiteral("N"));
        // The classification offered must be chosen.
        auto *clasificacion = v.control<ComboMultiColumna>("COMClasificacion");
        EXPECT_TRUE(clasificacion->isEnabled());
        EXPECT_GT(clasificacion->ListCount(), 1);
        clasificacion->setListIndex(1);
    }
    // A voucher of the supplier, issued and posted on 1 December.
    void comprobanteProv(const char *interno, const char *codigo, double total,
                         const char *nroReal = "000100000055", const char *letra = "A")
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,LETRA,NROREAL,"
                           "RAZSOCIAL,FECCONTAB,FECEMISION,TOTALML,SIGNO,SIGNOSALDO) VALUES "
                           "('0000010',?,?,?,?,'Diez S.A.',?,?,?,1,1)"),
            {QString::fromLatin1(interno), QString::fromLatin1(codigo), QString::fromLatin1(letra),
             QString::fromLatin1(nroReal), QDate(2026, 12, 1), QDate(2026, 12, 1), total}));
    }
    // A row of the supplier's ledger, as its voucher was posted.
    void libroProv(const char *cabeza, const char *codCabeza, const char *aplicado,
                   const char *codAplicad, double total, double saldo, int signo,
                   const char *nroReal = "000100000055", const char *letra = "A")
    {
        const bool esCabeza = QLatin1String(aplicado) == QLatin1String(kCabezaProv);
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                           "NROINTERNO,LETRA,NROREAL,RAZSOCIAL,FECCONTAB,TOTALML,SALDOML,SIGNO,"
                           "SIGNOSALDO,MONEDAORIG) VALUES ('0000010',?,?,?,?,?,?,?,'Diez S.A.',?,"
                           "?,?,?,1,'L')"),
            {QString::fromLatin1(cabeza), QString::fromLatin1(codCabeza),
             QString::fromLatin1(aplicado), QString::fromLatin1(codAplicad),
             QString::fromLatin1(esCabeza ? cabeza : aplicado), QString::fromLatin1(letra),
             QString::fromLatin1(nroReal), QDate(2026, 12, 1), total, saldo, signo}));
    }
    QString mensajes() const
    {
        QStringList t;
        for (const auto &m : dialogos.mostrados())
            t << m.texto;
        return t.join(QLatin1Char('|'));
    }
    static void dejo(QWidget *campo, QWidget *siguiente)
    {
        campo->setFocus();
        siguiente->setFocus();
        FocoDePrueba::CorroPendientes();
    }

    // Where the PDF printer of a posting writes.
    QString m_pdf;

private:
    std::array<QString, 6> m_guardados;
    QDate m_trabajo;
};

TEST_P(VentanaCtaCteProveedores, AnInvoiceIsTypedFromItsSupplierToABalancedEntryInEachCountry)
{
    struct Caso
    {
        const char *pais;
        const char *alicuota;
        bool unaCifra; // the total typed as one figure, else a gross split on the rate line
        double gravado, iva, total;
        bool retenciones;
        int lineas;
    } casos[] = {
        {"", "21.00", false, 100, 21, 121, true, 3},
        {"P", "10.00", true, 110, 11, 121, true, 3},
        {"B", "13.00", true, 105.27, 15.73, 121, true, 3},
        {"Z", "21.00", false, 100, 21, 100, false, 2},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.pais);
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI561%' OR "
                               "CLAVE LIKE 'SI021%'"));
        DatosGenerales.PAIS = QString::fromLatin1(c.pais);
        impuestos(c.alicuota);
        modelo(c.lineas == 3);
        dialogos.olvido();
        FRMCtaCteProveedores v;
        ASSERT_TRUE(FocoDePrueba::Activa(v));
        encabezado(v);
        ASSERT_TRUE(dialogos.mostrados().isEmpty()) << mensajes().toStdString();
        EXPECT_FALSE(v.PanelCabeza()->isEnabled()) << "the header locks";
        EXPECT_TRUE(v.control<QPushButton>("CMDAceptar2")->isEnabled());
        EXPECT_TRUE(v.TabDatos()->isTabEnabled(kFichaImputaciones));
        EXPECT_EQ(v.TabDatos()->isTabVisible(3), c.retenciones);
        EXPECT_EQ(v.control<ListaOpciones>("OPTLetra")->ListIndex(), 0);

        if (c.unaCifra) {
            auto *importe = v.control<EditNumero>("TXTImporteML");
            ASSERT_TRUE(importe->isEnabled()) << "a new invoice takes its total as one figure";
            importe->setFocus();
            importe->selectAll();
            QTest::keyClicks(importe, QStringLiteral("121"));
            v.control<EditNumero>("TXTCotizacion")->setFocus();
            FocoDePrueba::CorroPendientes();
        } else {
            EXPECT_FALSE(v.control<EditNumero>("TXTImporteML")->isEnabled());
            // The gross amount committed in the taxed cell of the 21 % line, then split.
            ArregloLineas &tasas = v.Importes().tasasML;
            ASSERT_EQ(tasas(0, RutinasDorsel::kTasaNumero), QStringLiteral("1"));
            tasas(0, RutinasDorsel::kTasaGravado) = QStringLiteral("121");
            v.TabDatos()->setCurrentIndex(kFichaLocal);
            v.TDBTasasML()->setFilaActual(0);
            v.TDBTasasML()->Vista()->setFocus();
            QTest::keyClick(v.TDBTasasML()->Vista(), Qt::Key_I);
        }
        EXPECT_DOUBLE_EQ(v.control<EditNumero>("TXTML(0)")->Valor(), c.gravado);
        EXPECT_DOUBLE_EQ(v.control<EditNumero>("TXTML(2)")->Valor(), c.iva);
        EXPECT_DOUBLE_EQ(v.control<EditNumero>("TXTML(10)")->Valor(), c.total);

        // The imputations tab suggests the entry, which balances and makes the total.
        v.TabDatos()->setCurrentIndex(kFichaImputaciones);
        ASSERT_TRUE(v.Asiento().sugerido);
        int lineas = 0;
        for (int f = 0; f < v.Asiento().lineas.Filas(); ++f)
            lineas += v.Asiento().lineas.Vacia(f) ? 0 : 1;
        EXPECT_EQ(lineas, c.lineas);
        EXPECT_EQ(v.Asiento().lineas(0, Imp::Cuenta).trimmed(), QStringLiteral("5.1.01"));
        EXPECT_EQ(v.Asiento().saldoML, 0);
        // A digit typed on the grid goes to the next line that begins with it.
        v.TDBImputaciones()->setFilaActual(0);
        QTest::keyClick(v.TDBImputaciones()->Vista(), Qt::Key_2);
        EXPECT_EQ(v.Asiento().lineas(v.TDBImputaciones()->FilaActual(), Imp::Cuenta).trimmed(),
                  QStringLiteral("2.1.01"));
        dialogos.olvido();
        EXPECT_TRUE(v.AceptarEntrada()) << mensajes().toStdString();

        // "Borrar &Todo" answered yes leaves an entry the check refuses.
        dialogos.respondo(Dialogos::Respuesta::Si);
        v.Imputaciones(QStringLiteral("9"));
        EXPECT_FALSE(v.Asiento().sugerido);
        EXPECT_FALSE(v.AceptarEntrada());
        // "Asiento &Pre-Definido (Total)" builds it again.
        v.Imputaciones(QStringLiteral("7"));
        EXPECT_TRUE(v.AceptarEntrada()) << mensajes().toStdString();
    }
}

// "&Aceptar" on a typed invoice: a missing authorisation code stops it on its field with
// nothing written; once typed, the voucher is numbered, posted and the panel left clear.
TEST_P(VentanaCtaCteProveedores, AcceptingATypedInvoicePostsItAndClearsThePanel)
{
    DatosGenerales.PAIS.clear();
    preparoPosteo();
    FRMCtaCteProveedores v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    int numerados = 0;
    CtaCteProveedores::DialogosPosteo d;
    d.PidoNumero = [&numerados](const CtaCteProveedores::ComprobanteProveedor &) {
        ++numerados;
        return eleccionVentanaProv(QStringLiteral("00000007"));
    };
    v.setDialogosPosteo(d);
    tecleoFactura(v);
    const QString antes = QStringLiteral("SELECT COUNT(*) FROM CTAPROCOMP");
    auto *cai = v.control<QLineEdit>("TXTCAI");
    const QString caiProveedor = cai->text();
    cai->clear();

    dialogos.olvido();
    QTest::mouseClick(v.control<QPushButton>("CMDAceptar2"), Qt::LeftButton);
    EXPECT_EQ(mensajes(), QStringLiteral("No se ha ingresado el CAI/CAE."));
    EXPECT_EQ(v.TabDatos()->currentIndex(), kFichaDatos);
    EXPECT_EQ(QApplication::focusWidget(), v.control<QLineEdit>("TXTCAI"));
    EXPECT_EQ(columna(antes), QStringList{QStringLiteral("0")});
    EXPECT_EQ(numerados, 0);

    cai->setText(caiProveedor.isEmpty() ? QStringLiteral("12345678901234") : caiProveedor);
    dialogos.olvido();
    QTest::mouseClick(v.control<QPushButton>("CMDAceptar2"), Qt::LeftButton);
    EXPECT_EQ(mensajes(), QStringLiteral("Falta ingresar el Código de Retención de Ganancias."));
    EXPECT_EQ(v.TabDatos()->currentIndex(), 3);
    auto *ganancias = v.control<ComboMultiColumna>("COMCodRetGan");
    ASSERT_GE(ganancias->ListCount(), 1);
    ganancias->setListIndex(0);
    ASSERT_FALSE(ganancias->Valor().trimmed().isEmpty());
    dialogos.olvido();
    QTest::mouseClick(v.control<QPushButton>("CMDAceptar2"), Qt::LeftButton);
    EXPECT_EQ(numerados, 1) << mensajes().toStdString();
    EXPECT_EQ(columna(QStringLiteral("SELECT NROINTERNO || '|' || NROREAL FROM CTAPROCOMP")),
              QStringList{QStringLiteral("000100000007|000000000055")});
    EXPECT_EQ(columna(QStringLiteral("SELECT SALDOML FROM CTAPRO")),
              QStringList{QStringLiteral("121")});
    // The voucher numbered is the one printed.
    EXPECT_TRUE(TextoDePdf(m_pdf + QStringLiteral("CP0000010-000100000007-FA.pdf"))
                    .contains(QStringLiteral("0001-00000007")));
    EXPECT_TRUE(v.control<QLineEdit>("TXTProveedor")->text().isEmpty()) << "cleared for the next";
    EXPECT_TRUE(v.PanelCabeza()->isEnabled());
}

// A new voucher offers the first invoice code, not the code that sorts first; the supplier's
// defaults replace a choice only where the supplier has one the window offers: a supplier
// without a voucher code or purchase condition, or with a code the list does not hold, leaves
// what the user chose.
TEST_P(VentanaCtaCteProveedores, TheSuppliersDefaultsReplaceAChoiceOnlyWhereItHasOne)
{
    impuestos("21.00");
    modelo(true);
    filaTablas(QStringLiteral("SI121CA"), funcionVentana({{1, "Nota Credito"}, {16, "CP"}}));
    filaTablas(QStringLiteral("SI08101"), funcionVentana({{1, "Contado"}, {31, "C"}}));
    struct Caso
    {
        const char *nombre, *codfact, *condcpa;
        const char *codigo, *condicion; // what the window keeps after the supplier is read
    };
    const Caso casos[] = {
        {"none of its own", nullptr, nullptr, "CA", "30"},
        {"a code the list does not hold", "ZZ", nullptr, "CA", "30"},
        {"both its own", "FA", "01", "FA", "01"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("UPDATE PROVEEDO SET CODFACT = ?, CONDCPA = ? WHERE NUMERO = '0000010'"),
            {c.codfact ? QVariant(QString::fromLatin1(c.codfact)) : QVariant(),
             c.condcpa ? QVariant(QString::fromLatin1(c.condcpa)) : QVariant()}));
        FRMCtaCteProveedores v;
        ASSERT_TRUE(FocoDePrueba::Activa(v));
        v.Nuevo();
        auto *codigo = v.control<ComboMultiColumna>("COMCodMov");
        EXPECT_EQ(codigo->Valor(), QStringLiteral("FA")) << "the invoice, though CA sorts first";
        codigo->setValor(QStringLiteral("CA"));
        auto *condicion = v.control<ComboMultiColumna>("COMCondCompra");
        condicion->setValor(QStringLiteral("30"));
        auto *proveedor = v.control<QLineEdit>("TXTProveedor");
        proveedor->setFocus();
        proveedor->setText(QStringLiteral("10"));
        QTest::keyClick(proveedor, Qt::Key_Return);
        ASSERT_EQ(proveedor->text(), QStringLiteral("0000010"));
        EXPECT_EQ(codigo->Valor(), QString::fromLatin1(c.codigo));
        dialogos.olvido();
        v.Continuar();
        ASSERT_FALSE(v.PanelCabeza()->isEnabled()) << mensajes().toStdString();
        EXPECT_EQ(condicion->Valor(), QString::fromLatin1(c.condicion));
    }
}

// A net and its VAT typed into their fields, the rate lines left empty, are stored with the
// voucher under the line of their rate, as the purchase books read them.
TEST_P(VentanaCtaCteProveedores, ANetAndVatTypedInTheirFieldsAreStoredUnderTheirRate)
{
    preparoPosteo();
    FRMCtaCteProveedores v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    numeroDePosteo(v, "00000008");
    encabezado(v);
    v.TabDatos()->setCurrentIndex(kFichaLocal);
    for (const auto &[campo, importe] :
         {std::pair{"TXTML(0)", "1000"}, std::pair{"TXTML(2)", "210"}}) {
        auto *e = v.control<EditNumero>(campo);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, QLatin1String(importe));
        FocoDePrueba::DejoConTab(*e);
    }
    ASSERT_DOUBLE_EQ(v.control<EditNumero>("TXTML(10)")->Valor(), 1210);
    v.control<QLineEdit>("TXTNroReal")->setText(QStringLiteral("56"));
    v.control<EditFecha>("TXTFecContabilizacion")
        ->setValor(v.control<EditFecha>("TXTFecEmision")->Valor());
    v.control<ComboMultiColumna>("COMFiscal")->setValor(QStringLiteral("N"));
    v.control<ComboMultiColumna>("COMClasificacion")->setListIndex(1);
    v.control<ComboMultiColumna>("COMCodRetGan")->setListIndex(0);
    if (v.control<QLineEdit>("TXTCAI")->text().trimmed().isEmpty())
        v.control<QLineEdit>("TXTCAI")->setText(QStringLiteral("12345678901234"));
    v.TabDatos()->setCurrentIndex(kFichaImputaciones);
    dialogos.olvido();
    QTest::mouseClick(v.control<QPushButton>("CMDAceptar2"), Qt::LeftButton);
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM CTAPROCOMP")),
              QStringList{QStringLiteral("1")})
        << mensajes().toStdString();
    EXPECT_EQ(columna(QStringLiteral("SELECT TASA || '|' || CAST(ALICUOTA AS INTEGER) || '|' || "
                                     "CAST(GRAVADOML AS INTEGER) || '|' || CAST(IVAML AS INTEGER) "
                                     "FROM CTAPROTASAS")),
              QStringList{QStringLiteral("1|21|1000|210")});
}

// The browser lists the vouchers within its ranges, and from the current row annuls one (the
// list shows it annulled), approves it, refuses to delete it approved, and deletes another;
// the heads-only restriction hides the application rows of the ledger and gives them back.
TEST_P(VentanaCtaCteProveedores, TheBrowserAnnulsApprovesAndDeletesFromTheCurrentRow)
{
    const QString perfil = std::exchange(PerfilUsuario, QStringLiteral("COMPRAS "));
    const std::unique_ptr<const QString, void (*)(const QString *)> vuelta(
        &perfil, [](const QString *p) { PerfilUsuario = *p; });
    for (const char *s :
         {"INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,LETRA,FECCONTAB,TOTALML,SIGNO,"
          "SIGNOSALDO) VALUES ('0000010','000100000001','FA','A','2026-12-01',100,1,1)",
          "INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,LETRA,FECCONTAB,TOTALML,SIGNO,"
          "SIGNOSALDO) VALUES ('0000010','000100000002','FA','A','2026-12-05',40,1,1)",
          "INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,NROINTERNO,"
          "FECCONTAB,TOTALML,SALDOML,SIGNO,SIGNOSALDO) VALUES ('0000010','000100000001','FA',"
          "'000000000000','FA','000100000001','2026-12-01',100,100,1,1)",
          "INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,NROINTERNO,"
          "FECCONTAB,TOTALML,SALDOML,SIGNO,SIGNOSALDO) VALUES ('0000010','000100000002','FA',"
          "'000000000000','FA','000100000002','2026-12-05',40,40,1,1)"})
        ejecuto(QString::fromLatin1(s));
    FRMCtaCteProveedores v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    v.control<QCheckBox>("CHKComprobantes")->setChecked(true);
    v.control<EditFecha>("TXTDesde")->setValor(QDate(2026, 12, 1));
    v.control<EditFecha>("TXTHasta")->setValor(QDate(2026, 12, 31));
    QTest::mouseClick(v.control<QPushButton>("CMDContinuar"), Qt::LeftButton);
    BrowseGrid *unicos = v.TablaUnicos();
    ASSERT_EQ(v.GrillaVisible(), unicos);
    ASSERT_EQ(unicos->CantidadFilas(), 2);
    const auto fila = [unicos](const char *interno) {
        for (int f = 0; f < unicos->CantidadFilas(); ++f)
            if (unicos->Modelo()->Valor(f, QStringLiteral("NROINTERNO")).toString() ==
                QLatin1String(interno))
                unicos->setFilaActual(f);
    };

    fila("000100000002");
    dialogos.respondo(Dialogos::Respuesta::Si);
    v.Procesar(QStringLiteral("8"));
    fila("000100000002");
    EXPECT_TRUE(unicos->Modelo()
                    ->Valor(unicos->FilaActual(), QStringLiteral("FECANULACION"))
                    .toDate()
                    .isValid())
        << mensajes().toStdString();
    EXPECT_EQ(columna(QStringLiteral("SELECT TOTALML FROM CTAPROCOMP WHERE "
                                     "NROINTERNO='000100000002'")),
              QStringList{QStringLiteral("0")});

    fila("000100000001");
    dialogos.respondo(Dialogos::Respuesta::Si);
    v.Procesar(QStringLiteral("10"));
    EXPECT_EQ(columna(QStringLiteral("SELECT USRAPROB FROM CTAPRO WHERE CABEZA='000100000001'")),
              QStringList{QStringLiteral("COMPRAS")});
    fila("000100000001");
    dialogos.olvido();
    v.Procesar(QStringLiteral("E"));
    EXPECT_EQ(mensajes(), QStringLiteral("El Comprobante NO puede ser Eliminado por estar "
                                         "Aprobado, para Eliminarlo debe ser Desaprobado."));
    dialogos.respondo(Dialogos::Respuesta::Si);
    v.Procesar(QStringLiteral("11"));
    fila("000100000001");
    dialogos.respondo(Dialogos::Respuesta::Si);
    QTest::keyClick(unicos->Vista(), Qt::Key_Delete);
    EXPECT_EQ(columna(QStringLiteral("SELECT NROINTERNO FROM CTAPROCOMP")),
              QStringList{QStringLiteral("000100000002")});
    EXPECT_EQ(unicos->CantidadFilas(), 1) << "the list is read again";

    // The ledger with an application row: heads only hides it, and gives it back.
    ejecuto(QStringLiteral("INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                           "NROINTERNO,FECCONTAB,TOTALML,SIGNO,SIGNOSALDO) VALUES ('0000010',"
                           "'000100000002','FA','000100000009','NC','000100000009','2026-12-06',"
                           "5,-1,1)"));
    v.control<QCheckBox>("CHKComprobantes")->setChecked(false);
    QTest::mouseClick(v.control<QPushButton>("CMDContinuar"), Qt::LeftButton);
    ASSERT_EQ(v.GrillaVisible(), v.Tabla());
    EXPECT_EQ(v.Tabla()->CantidadFilas(), 2);
    v.Tabla()->setFilaActual(0);
    v.Procesar(QStringLiteral("15"));
    EXPECT_EQ(v.Tabla()->CantidadFilas(), 1);
    v.Tabla()->setFilaActual(0);
    v.Procesar(QStringLiteral("15"));
    EXPECT_EQ(v.Tabla()->CantidadFilas(), 2);

    // Insert opens a new voucher.
    QTest::keyClick(v.Tabla()->Vista(), Qt::Key_Insert);
    EXPECT_TRUE(v.PanelEntrada()->isVisible());
}

// A posted invoice opened from the browser fills the panel from its rows; its change is saved
// against what was read, so that a change another workstation made since is told and kept;
// an approved voucher only opens to be looked at.
TEST_P(VentanaCtaCteProveedores, AVoucherOpenedFromTheBrowserShowsItsRowsAndSavesItsChange)
{
    DatosGenerales.PAIS.clear();
    preparoPosteo();
    FRMCtaCteProveedores v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    numeroDePosteo(v, "00000007");
    tecleoFactura(v);
    v.control<QLineEdit>("TXTReferencia")->setText(QStringLiteral("Original"));
    if (v.control<QLineEdit>("TXTCAI")->text().isEmpty())
        v.control<QLineEdit>("TXTCAI")->setText(QStringLiteral("12345678901234"));
    v.control<ComboMultiColumna>("COMCodRetGan")->setListIndex(0);
    QTest::mouseClick(v.control<QPushButton>("CMDAceptar2"), Qt::LeftButton);
    ASSERT_EQ(columna(QStringLiteral("SELECT NROINTERNO FROM CTAPROCOMP")),
              QStringList{QStringLiteral("000100000007")})
        << mensajes().toStdString();
    v.CancelarEntrada();
    ASSERT_TRUE(v.PanelLista()->isVisible());
    v.control<EditFecha>("TXTDesde")->setValor(QDate(2000, 1, 1));
    v.control<EditFecha>("TXTHasta")->setValor(QDate(2099, 12, 31));
    QTest::mouseClick(v.control<QPushButton>("CMDContinuar"), Qt::LeftButton);
    ASSERT_EQ(v.GrillaVisible()->CantidadFilas(), 1);
    const auto abro = [&v] {
        v.GrillaVisible()->setFilaActual(0);
        v.GrillaVisible()->Vista()->setFocus();
        QTest::keyClick(v.GrillaVisible()->Vista(), Qt::Key_Return);
    };

    abro();
    ASSERT_TRUE(v.PanelEntrada()->isVisible()) << mensajes().toStdString();
    EXPECT_EQ(v.Accion(), QStringLiteral("M"));
    EXPECT_FALSE(v.PanelCabeza()->isEnabled());
    EXPECT_TRUE(v.control<QPushButton>("CMDAceptar2")->isEnabled());
    EXPECT_EQ(v.control<QLineEdit>("TXTProveedor")->text(), QStringLiteral("0000010"));
    EXPECT_EQ(v.control<QLineEdit>("TXTNroReal")->text(), QStringLiteral("00000055"));
    EXPECT_EQ(v.control<QLineEdit>("TXTReferencia")->text(), QStringLiteral("Original"));
    EXPECT_EQ(v.control<EditNumero>("TXTML(10)")->Valor(), 121);
    EXPECT_EQ(v.control<EditNumero>("TXTSaldoML")->Valor(), 121);
    EXPECT_NEAR(v.control<EditNumero>("TXTML(0)")->Valor(), 100, 0.005);
    EXPECT_FALSE(v.control<EditNumero>("TXTImporteML")->isEnabled());
    EXPECT_FALSE(v.Asiento().lineas(0, RutinasDorsel::Imputacion::Cuenta).trimmed().isEmpty())
        << "the stored entry";

    // Another workstation changes the reference meanwhile: the save is refused, the panel kept
    // and showing the voucher as stored, and a second Accept saves the change.
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    ASSERT_TRUE(otro.conexion().Execute(
        QStringLiteral("UPDATE CTAPROCOMP SET REFERENCIA='De otro puesto'")));
    v.control<QLineEdit>("TXTReferencia")->setText(QStringLiteral("Corregida"));
    dialogos.olvido();
    QTest::mouseClick(v.control<QPushButton>("CMDAceptar2"), Qt::LeftButton);
    EXPECT_TRUE(mensajes().contains(QStringLiteral("cambiados por otra terminal")))
        << mensajes().toStdString();
    EXPECT_EQ(columna(QStringLiteral("SELECT REFERENCIA FROM CTAPROCOMP")),
              QStringList{QStringLiteral("De otro puesto")});
    EXPECT_TRUE(v.PanelEntrada()->isVisible());
    EXPECT_EQ(v.Accion(), QStringLiteral("M"));
    EXPECT_EQ(v.control<QLineEdit>("TXTReferencia")->text(), QStringLiteral("De otro puesto"));
    v.control<QLineEdit>("TXTReferencia")->setText(QStringLiteral("Corregida"));
    dialogos.olvido();
    QTest::mouseClick(v.control<QPushButton>("CMDAceptar2"), Qt::LeftButton);
    EXPECT_EQ(columna(QStringLiteral("SELECT REFERENCIA FROM CTAPROCOMP")),
              QStringList{QStringLiteral("Corregida")})
        << mensajes().toStdString();
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM CTAPROCOMP")),
              QStringList{QStringLiteral("1")});
    EXPECT_TRUE(v.PanelLista()->isVisible());

    // Applied to: a new voucher under its head, for its balance.
    v.GrillaVisible()->setFilaActual(0);
    v.Procesar(QStringLiteral("C"));
    ASSERT_TRUE(v.PanelEntrada()->isVisible()) << mensajes().toStdString();
    EXPECT_EQ(v.Accion(), QStringLiteral("A"));
    EXPECT_EQ(v.control<QLineEdit>("TXTProveedor")->text(), QStringLiteral("0000010"));
    EXPECT_FALSE(v.control<QLineEdit>("TXTProveedor")->isEnabled());
    EXPECT_EQ(v.control<EditNumero>("TXTImporteML")->Valor(), 121);
    EXPECT_EQ(v.control<QLineEdit>("TXTReferencia")->text(), QStringLiteral("Corregida"));
    const QList<QLabel *> etiquetas = v.findChildren<QLabel *>();
    EXPECT_TRUE(std::any_of(etiquetas.begin(), etiquetas.end(), [](const QLabel *l) {
        return l->text() == QLatin1String("Aplicado 0001-00000007");
    })) << "the head it is applied to";
    v.CancelarEntrada();
    ASSERT_TRUE(v.PanelLista()->isVisible());

    // Approved, it opens only to be looked at.
    ejecuto(QStringLiteral("UPDATE CTAPRO SET USRAPROB='OTRO'"));
    ejecuto(QStringLiteral("UPDATE CTAPROCOMP SET USRAPROB='OTRO'"));
    QTest::mouseClick(v.control<QPushButton>("CMDContinuar"), Qt::LeftButton);
    dialogos.olvido();
    abro();
    EXPECT_EQ(mensajes(), QStringLiteral("El comprobante está Aprobado. El movimiento no estará "
                                         "habilitado para MODIFICAR sólo podrá consultarlo."));
    EXPECT_TRUE(v.PanelEntrada()->isVisible());
    EXPECT_FALSE(v.control<QPushButton>("CMDAceptar2")->isEnabled());
}

// A stored petty cash voucher opens to be looked at, told why once; the refusal of a new petty
// cash voucher is not its concern.
TEST_P(VentanaCtaCteProveedores, AStoredPettyCashVoucherOpensOnlyToBeLookedAt)
{
    impuestos("21.00");
    filaTablas(QStringLiteral("SI121FF"), funcionVentana({{1, "Fondo Fijo"}, {16, "FF"}}));
    for (const char *s :
         {"INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,LETRA,FECCONTAB,TOTALML,SIGNO,"
          "SIGNOSALDO) VALUES ('0000010','000100000001','FF','A','2026-12-01',100,1,1)",
          "INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,NROINTERNO,"
          "FECCONTAB,TOTALML,SALDOML,SIGNO,SIGNOSALDO) VALUES ('0000010','000100000001','FF',"
          "'000000000000','FF','000100000001','2026-12-01',100,100,1,1)"})
        ejecuto(QString::fromLatin1(s));
    FRMCtaCteProveedores v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    v.control<EditFecha>("TXTDesde")->setValor(QDate(2026, 12, 1));
    v.control<EditFecha>("TXTHasta")->setValor(QDate(2026, 12, 31));
    QTest::mouseClick(v.control<QPushButton>("CMDContinuar"), Qt::LeftButton);
    ASSERT_EQ(v.GrillaVisible()->CantidadFilas(), 1);
    v.GrillaVisible()->setFilaActual(0);
    dialogos.olvido();
    v.Procesar(QStringLiteral("M"));
    EXPECT_EQ(mensajes(), QStringLiteral("El movimiento corresponde a Fondo Fijo y no estará "
                                         "habilitado para MODIFICAR, sólo podrá consultarlo."));
    EXPECT_TRUE(v.PanelEntrada()->isVisible());
    EXPECT_FALSE(v.control<QPushButton>("CMDAceptar2")->isEnabled());
    EXPECT_EQ(v.control<EditNumero>("TXTML(10)")->Valor(), 100);
}

// The list shown is the user's choice of the last window: kept when it closes, shown at the next.
TEST_P(VentanaCtaCteProveedores, TheBrowserOpensOnTheListTheUserLeftShown)
{
    for (const bool comprobantes : {false, true}) {
        SCOPED_TRACE(comprobantes);
        {
            FRMCtaCteProveedores v;
            v.control<QCheckBox>("CHKComprobantes")->setChecked(comprobantes);
        }
        FRMCtaCteProveedores v;
        ASSERT_TRUE(FocoDePrueba::Activa(v));
        EXPECT_EQ(v.control<QCheckBox>("CHKComprobantes")->isChecked(), comprobantes);
        EXPECT_EQ(v.GrillaVisible(), comprobantes ? v.TablaUnicos() : v.Tabla());
        EXPECT_EQ(v.Tabla()->isVisible(), !comprobantes);
    }
}

// A posting refused by the database keeps the voucher, its number and the legend accepted for
// the next Accept; the number belongs to the letter it was drawn for, so a changed letter asks
// a new one, and the voucher is posted under the letter and number that belong together.
TEST_P(VentanaCtaCteProveedores, AFailedPostingKeepsItsLegendAndItsNumberOnlyForItsLetter)
{
    DatosGenerales.PAIS.clear();
    preparoPosteo();
    // The invoice's print format has a copy that prints a legend of two lines, on the PDF
    // printer.
    filaTablas(QStringLiteral("SI141FPA1"),
               funcionVentana({{16, "S"}, {19, "02"}, {23, "1"}, {24, "1"}, {25, "0"}, {72, "2"}}));
    FRMCtaCteProveedores v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    // From the number on, the connection refuses the posting's first write when asked to.
    int refusada = 1 << 30;
    std::optional<ConexionQueFalla> falla;
    QStringList numerados, propuestas;
    CtaCteProveedores::DialogosPosteo d;
    d.PidoNumero = [&](const CtaCteProveedores::ComprobanteProveedor &c) {
        numerados << c.letra;
        falla.emplace(*ConexionGestion, refusada);
        return eleccionVentanaProv(numerados.size() == 1 ? QStringLiteral("00000007")
                                                         : QStringLiteral("00000008"));
    };
    d.PidoLeyenda = [&](const QStringList &lineas, int, const QString &) {
        propuestas << lineas.join(QLatin1Char('/'));
        return std::optional<QStringList>(
            QStringList{QStringLiteral("Flete de marzo  "), QStringLiteral(" ")});
    };
    v.setDialogosPosteo(d);
    const auto tecleo = [this, &v] {
        tecleoFactura(v);
        auto *cai = v.control<QLineEdit>("TXTCAI");
        if (cai->text().isEmpty())
            cai->setText(QStringLiteral("12345678901234"));
        v.control<ComboMultiColumna>("COMCodRetGan")->setListIndex(0);
    };
    const auto acepto = [this, &v, &falla] {
        dialogos.olvido();
        QTest::mouseClick(v.control<QPushButton>("CMDAceptar2"), Qt::LeftButton);
        falla.reset();
    };
    // The statements of a posting, recorded inside a transaction that is then rolled back.
    tecleo();
    QStringList sentencias;
    {
        Transaccion ensayo(*ConexionGestion);
        QTest::mouseClick(v.control<QPushButton>("CMDAceptar2"), Qt::LeftButton);
        ASSERT_TRUE(falla) << mensajes().toStdString();
        sentencias = falla->sentencias();
        falla.reset();
    }
    // The pending row that holds the number is written before the posting: the posting's
    // first write is the one after it.
    const auto escritura =
        std::find_if(sentencias.cbegin(), sentencias.cend(), [](const QString &q) {
            const QString t = q.trimmed();
            return !t.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) &&
                   !t.startsWith(QLatin1String("INSERT INTO FACPENDIENTES"), Qt::CaseInsensitive);
        });
    ASSERT_NE(escritura, sentencias.cend());
    refusada = int(escritura - sentencias.cbegin()) + 1;
    const QString comprobantes = QStringLiteral("SELECT NROINTERNO || '|' || LETRA || '|' || "
                                                "CONCEPTO FROM CTAPROCOMP");
    ASSERT_EQ(columna(comprobantes), QStringList{});

    numerados.clear();
    propuestas.clear();
    tecleo();
    acepto();
    EXPECT_EQ(numerados, QStringList{QStringLiteral("A")});
    EXPECT_EQ(propuestas, QStringList{QString()});
    EXPECT_EQ(columna(comprobantes), QStringList{});
    EXPECT_EQ(v.control<QLineEdit>("TXTProveedor")->text(), QStringLiteral("0000010"));

    // Another letter: the number kept is not its series', so one is asked; the legend accepted
    // is proposed again. The posting is refused once more.
    auto *letra = v.control<ListaOpciones>("OPTLetra");
    letra->setListIndex(2);
    acepto();
    EXPECT_EQ(numerados, (QStringList{QStringLiteral("A"), QStringLiteral("C")}))
        << mensajes().toStdString();
    EXPECT_EQ(propuestas, (QStringList{QString(), QStringLiteral("Flete de marzo")}));
    EXPECT_EQ(columna(comprobantes), QStringList{});

    // Same letter: the number drawn for it is kept and the voucher posted with it.
    refusada = 1 << 30;
    acepto();
    EXPECT_EQ(numerados.size(), 2) << mensajes().toStdString();
    EXPECT_EQ(columna(comprobantes), QStringList{QStringLiteral("000100000008|C|Flete de marzo")});
}

TEST_P(VentanaCtaCteProveedores, ASupplierTypedWithTheWildcardIsPickedFromTheQuickLookup)
{
    FRMCtaCteProveedores v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    v.Nuevo();
    auto *proveedor = v.control<QLineEdit>("TXTProveedor");
    proveedor->setText(QStringLiteral("*Diez"));
    EXPECT_EQ(v.AlEnter(proveedor), EfectoEnter::Queda);
    BrowseGrid *consulta = v.TablaConsulta();
    ASSERT_TRUE(consulta->isVisible());
    ASSERT_EQ(consulta->Modelo()->Cantidad(), 1);
    consulta->setFilaActual(0);
    // A double click on the row picks it, as Enter does.
    QTableView *vista = consulta->Vista();
    Q_EMIT vista->doubleClicked(vista->model()->index(0, 0));
    EXPECT_EQ(proveedor->text(), QStringLiteral("0000010"));
    EXPECT_FALSE(consulta->isVisible());
    EXPECT_EQ(v.control<QLabel>("LBLTexto(0)")->text().trimmed(), QStringLiteral("Diez S.A."));
}

TEST_P(VentanaCtaCteProveedores, TheHeaderRunsItsRulesAsItsFieldsAreLeft)
{
    impuestos("21.00");
    modelo(true);
    FRMCtaCteProveedores v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));

    // A code without its row stops "C&ontinuar" with its message.
    v.Nuevo();
    v.control<QLineEdit>("TXTProveedor")->setText(QStringLiteral("0000010"));
    filaTablas(QStringLiteral("SI121FX"), funcionVentana({{1, "Otra"}, {16, "FP"}}));
    v.control<ComboMultiColumna>("COMCodMov")->setValor(QStringLiteral("FA"));
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI121FA'"));
    dialogos.olvido();
    v.Continuar();
    EXPECT_EQ(mensajes(), QStringLiteral("Codigo de Movimiento Inexistente"));
    EXPECT_TRUE(v.PanelCabeza()->isEnabled());

    // Cancel with a supplier typed clears the panel and stays; again, back to the list.
    v.control<QPushButton>("CMDCancelar2")->click();
    EXPECT_TRUE(v.PanelEntrada()->isVisible());
    EXPECT_TRUE(v.control<QLineEdit>("TXTProveedor")->text().isEmpty());
    v.control<QPushButton>("CMDCancelar2")->click();
    EXPECT_TRUE(v.PanelLista()->isVisible());

    filaTablas(
        QStringLiteral("SI121FA"),
        funcionVentana({{1, "Factura Compra"}, {16, "FP"}, {19, "1"}, {50, "P"}, {51, "01"}}));
    encabezado(v);
    ASSERT_TRUE(v.TabDatos()->isTabEnabled(1));
    v.TabDatos()->setCurrentIndex(kFichaDatos);

    // The bar code of the supplier's voucher gives the CAI, its due date and the branch.
    auto *cai = v.control<QLineEdit>("TXTCAI");
    cai->setText(QStringLiteral("3071234567801000312345678901234202607319"));
    dejo(cai, v.control<QLineEdit>("TXTReferencia"));
    EXPECT_EQ(cai->text(), QStringLiteral("12345678901234"));
    EXPECT_EQ(v.control<EditFecha>("TXTVTOCAI")->Valor(), QDate(2026, 7, 31));
    EXPECT_EQ(v.control<QLineEdit>("TXTNroRealS")->text(), QStringLiteral("0003"));
    cai->setText(QStringLiteral("30712345678010003123456789012342026"));
    dejo(cai, v.control<QLineEdit>("TXTReferencia"));
    EXPECT_EQ(cai->text(), QStringLiteral("3071234567801000312345"));

    // An electronic voucher's CAI falls due ten days after its issue.
    auto *emision = v.control<EditFecha>("TXTFecEmision");
    v.control<ComboMultiColumna>("COMFiscal")->setValor(QStringLiteral("E"));
    emision->setValor(QDate(2026, 12, 25));
    dejo(emision, v.control<EditFecha>("TXTFecVencimiento"));
    EXPECT_EQ(v.control<EditFecha>("TXTVTOCAI")->Valor(), QDate(2027, 1, 4));

    // A date refused is said and reset; the CAI's due date keeps what was typed.
    auto *vencimiento = v.control<EditFecha>("TXTFecVencimiento");
    vencimiento->setFocus();
    vencimiento->setText(QStringLiteral("31/02/2026"));
    dialogos.olvido();
    v.control<QLineEdit>("TXTReferencia")->setFocus();
    FocoDePrueba::CorroPendientes();
    EXPECT_TRUE(QTest::qWaitFor([&] { return vencimiento->Valor() == QDate::currentDate(); }));
    EXPECT_EQ(mensajes(), QStringLiteral("Fecha inválida"));
    auto *vtoCai = v.control<EditFecha>("TXTVTOCAI");
    vtoCai->setFocus();
    vtoCai->setText(QStringLiteral("31/02/2026"));
    dialogos.olvido();
    v.control<QLineEdit>("TXTReferencia")->setFocus();
    FocoDePrueba::CorroPendientes();
    EXPECT_EQ(mensajes(), QStringLiteral("Fecha inválida"));
    EXPECT_EQ(vtoCai->Texto(), QStringLiteral("31/02/2026"));

    // A double click gives the accounting date the working date, the dispatch year its date's.
    auto *contable = v.control<EditFecha>("TXTFecContabilizacion");
    contable->setValor(QDate(2026, 1, 2));
    QTest::mouseDClick(contable, Qt::LeftButton);
    EXPECT_EQ(contable->Valor(), DatosGenerales.FechaTrabajo);
    v.control<EditFecha>("TXTFechaDespacho")->setValor(QDate(2025, 5, 6));
    QTest::mouseDClick(v.control<QLineEdit>("TXTAnio"), Qt::LeftButton);
    EXPECT_EQ(v.control<QLineEdit>("TXTAnio")->text(), QStringLiteral("2025"));

    // The number boxes take their zeros when left.
    auto *numero = v.control<QLineEdit>("TXTNroReal");
    v.control<QLineEdit>("TXTNroRealS")->setText(QStringLiteral("3"));
    numero->setText(QStringLiteral("45"));
    dejo(numero, v.control<QLineEdit>("TXTReferencia"));
    EXPECT_EQ(v.control<QLineEdit>("TXTNroRealS")->text(), QStringLiteral("0003"));
    EXPECT_EQ(numero->text(), QStringLiteral("00000045"));
}

// Installation "KEMA": continuing a head voucher of code "03" asks an amount and its VAT
// percentage and puts the taxed net they make in the first local amount; another code asks nothing.
TEST_P(VentanaCtaCteProveedores, KemaAsksTheAmountAndVatThatGiveTheTaxedNetOfCode03)
{
    DatosGenerales.NMOD = QStringLiteral("KEMA");
    impuestos("21.00");
    filaTablas(QStringLiteral("SI12103"), funcionVentana({{1, "Factura Asistida"},
                                                          {16, "FP"},
                                                          {19, "1"},
                                                          {21, "A"},
                                                          {26, "S"},
                                                          {50, "P"},
                                                          {51, "01"},
                                                          {60, "+"}}));
    for (const char *codigo : {"03", "FA"}) {
        SCOPED_TRACE(codigo);
        const bool asistido = QLatin1String(codigo) == QLatin1String("03");
        TextosDePrueba textos;
        textos.respuestas = {RutinasGenerales::FormateoNumero(1000, 2), QStringLiteral("21")};
        FRMCtaCteProveedores v;
        ASSERT_TRUE(FocoDePrueba::Activa(v));
        v.Nuevo();
        auto *proveedor = v.control<QLineEdit>("TXTProveedor");
        proveedor->setFocus();
        proveedor->setText(QStringLiteral("10"));
        QTest::keyClick(proveedor, Qt::Key_Return);
        v.control<ComboMultiColumna>("COMCodMov")->setValor(QLatin1String(codigo));
        ASSERT_EQ(v.control<ComboMultiColumna>("COMCodMov")->Valor(), QLatin1String(codigo));
        v.Continuar();
        EXPECT_EQ(textos.pedidos.size(), asistido ? 2 : 0);
        EXPECT_DOUBLE_EQ(v.control<EditNumero>("TXTML(0)")->Valor(), asistido ? 1000 : 0);
    }
}

// The installations' lookups, answered in the general lookup itself: ZALK's order notes of the
// supplier (its approved ones only) and PELN's contracts come back into their boxes; a lookup
// closed with nothing chosen leaves the box as it was.
TEST_P(VentanaCtaCteProveedores, TheInstallationsLookupsFillTheOrderNoteAndTheContract)
{
    const bool habia = Ventanas::Registrado(QStringLiteral("FRMConsulta"));
    Ventanas::Registro(QStringLiteral("FRMConsulta"),
                       [](QWidget *padre) { return new FRMConsulta(padre); });
    ejecuto(QStringLiteral("INSERT INTO NOTAPEDIDO (PROVEEDOR,NUMERO,ESTADO,SALDO) VALUES "
                           "('0000010','00000007','A',1500.5)"));
    ejecuto(QStringLiteral("INSERT INTO NOTAPEDIDO (PROVEEDOR,NUMERO,ESTADO,SALDO) VALUES "
                           "('0000010','00000008','P',10)"));
    ejecuto(QStringLiteral("INSERT INTO NOTAPEDIDO (PROVEEDOR,NUMERO,ESTADO,SALDO) VALUES "
                           "('0000020','00000009','A',10)"));
    ejecuto(QStringLiteral("INSERT INTO CONTRATOS (NUMERO,DESCRIPCION,CLIENTE,RAZONSOCIAL) "
                           "VALUES ('C-2026-01','Mantenimiento','0000001','Cliente 0000001')"));
    impuestos("21.00");
    const auto clicDerecho = [](QWidget *caja) {
        QMouseEvent clic(QEvent::MouseButtonPress, QPointF(2, 2), caja->mapToGlobal(QPointF(2, 2)),
                         Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(caja, &clic);
    };
    struct Respuesta
    {
        QString titulo;
        int filas = -1;
    };
    // The lookup's title and rows kept, then its first row chosen or the lookup cancelled.
    const auto respondo = [](Respuesta &r, bool elijo) {
        alMostrarse<FRMConsulta>([&r, elijo](FRMConsulta *d) {
            r.titulo = d->windowTitle();
            r.filas = d->Tabla()->Modelo()->rowCount();
            if (!elijo) {
                d->reject();
                return;
            }
            d->Tabla()->setFilaActual(0);
            QTest::keyClick(d->Tabla()->Vista(), Qt::Key_Return);
        });
    };
    for (const char *instalacion : {"ZALK", "PELN"}) {
        SCOPED_TRACE(instalacion);
        DatosGenerales.NMOD = QString::fromLatin1(instalacion);
        FRMCtaCteProveedores v;
        ASSERT_TRUE(FocoDePrueba::Activa(v));
        encabezado(v);
        Respuesta r;
        if (DatosGenerales.NMOD == QLatin1String("ZALK")) {
            auto *obra = v.control<QLineEdit>("TXTObra");
            respondo(r, true);
            clicDerecho(obra);
            EXPECT_EQ(r.titulo, QStringLiteral("Consulta de Notas de Pedido"));
            EXPECT_EQ(r.filas, 1) << "the supplier's approved notes only";
            EXPECT_EQ(obra->text(), QStringLiteral("00000007"));
            EXPECT_FALSE(v.control<QLineEdit>("TXTDestinatario")->text().isEmpty());
            r = {};
            respondo(r, false);
            clicDerecho(obra);
            EXPECT_EQ(r.filas, 1);
            EXPECT_EQ(obra->text(), QStringLiteral("00000007"));
        } else {
            auto *referencia = v.control<QLineEdit>("TXTReferencia");
            respondo(r, true);
            clicDerecho(referencia);
            EXPECT_EQ(r.titulo, QStringLiteral("Consulta de Contratos"));
            EXPECT_EQ(referencia->text(), QStringLiteral("C-2026-01"));
            // Elsewhere the order-note box asks nothing.
            r = {};
            clicDerecho(v.control<QLineEdit>("TXTObra"));
            EXPECT_TRUE(v.control<QLineEdit>("TXTObra")->text().isEmpty());
            EXPECT_EQ(r.filas, -1);
        }
    }
    DatosGenerales.NMOD.clear();
    if (habia)
        VentanasInterfaz::Registro();
    else
        Ventanas::Retiro(QStringLiteral("FRMConsulta"));
}

// Installations GUXO and WELO: Enter on the film box keeps the focus there, with its message,
// while the film has no predefined numbering; a film with one, or another installation, goes on.
TEST_P(VentanaCtaCteProveedores, EnterOnTheFilmBoxStaysUntilTheFilmHasItsNumbering)
{
    filaTablas(QStringLiteral("SIPA1PELI0002"), QStringLiteral("00000001"));
    impuestos("21.00");
    struct Caso
    {
        const char *instalacion, *pelicula;
        bool queda;
    } const casos[] = {
        {"GUXO", "peli0001", true},  {"WELO", "PELI0001", true},  {"GUXO", "peli0002", false},
        {"WELO", "Peli0002", false}, {"BOMU", "peli0001", false},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(std::string(caso.instalacion) + "/" + caso.pelicula);
        DatosGenerales.NMOD = QString::fromLatin1(caso.instalacion);
        FRMCtaCteProveedores v;
        ASSERT_TRUE(FocoDePrueba::Activa(v));
        encabezado(v);
        auto *obra = v.control<QLineEdit>("TXTObra");
        obra->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([obra] { return obra->hasFocus(); }));
        obra->setText(QString::fromLatin1(caso.pelicula));
        dialogos.olvido();
        QTest::keyClick(obra, Qt::Key_Return);
        FocoDePrueba::CorroPendientes();
        EXPECT_EQ(obra->hasFocus(), caso.queda);
        EXPECT_EQ(mensajes(), caso.queda ? QStringLiteral("No existe numeración predefinida para "
                                                          "la película PELI0001")
                                         : QString());
    }
}

// The ledger's re-application runs in its window on the row's own key: while the window asks
// whether to add to the row already there, another workstation takes part of the row being
// moved; the run reads it again under its locks, says so and writes nothing, and a second run on
// what is stored now moves it, audited, the ledger read again.
TEST_P(VentanaCtaCteProveedores,
       AReapplicationStopsAtAnotherWorkstationsChangeAndRunsOnWhatIsStored)
{
    filaTablas(QStringLiteral("SI121NC"),
               funcionVentana({{1, "Nota Credito"}, {16, "CP"}, {21, "A"}, {60, "-"}}));
    comprobanteProv("000100000001", "FA", 100);
    comprobanteProv("000100000002", "FA", 200);
    comprobanteProv("000100000009", "NC", 70);
    libroProv("000100000001", "FA", kCabezaProv, "FA", 100, 40, 1);
    libroProv("000100000001", "FA", "000100000009", "NC", 60, 0, -1);
    libroProv("000100000002", "FA", kCabezaProv, "FA", 200, 190, 1);
    libroProv("000100000002", "FA", "000100000009", "NC", 10, 0, -1);
    Ventanas::Registro(QStringLiteral("FRMReaplicacion"),
                       [](QWidget *padre) -> QWidget * { return new FRMReaplicacion(padre); });
    DatosGenerales.Audit = true;
    ControlDeClaves = true;
    // Restored however the test ends, so that a failed assertion leaves no audit, key control
    // or registered window to the tests that follow.
    const auto restauro = qScopeGuard([] {
        DatosGenerales.Audit = false;
        ControlDeClaves = false;
        Ventanas::Retiro(QStringLiteral("FRMReaplicacion"));
    });
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();

    FRMCtaCteProveedores v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    v.control<QCheckBox>("CHKComprobantes")->setChecked(false);
    QTest::mouseClick(v.control<QPushButton>("CMDContinuar"), Qt::LeftButton);
    ASSERT_EQ(v.Tabla()->CantidadFilas(), 4);
    v.Tabla()->setFilaActual(1); // the note under invoice 1

    // The other workstation's change comes with the accumulation question, between the checks
    // and the run.
    PreguntaConAccion pregunta(dialogos, Dialogos::Botones::SiNo, [&otro] {
        ASSERT_TRUE(otro.conexion().Execute(
            QStringLiteral("UPDATE CTAPRO SET TOTALML=40 WHERE CABEZA='000100000001' AND "
                           "APLICADO='000100000009'")));
    });
    dialogos.olvido();
    // Yes to the question, the notice, Yes to the question of the second run.
    for (int i = 0; i < 3; ++i)
        dialogos.respondo(Dialogos::Respuesta::Si);
    QStringList recibido;
    QTimer::singleShot(0, &v, [&recibido] {
        auto *r = qobject_cast<FRMReaplicacion *>(QApplication::activeModalWidget());
        if (r == nullptr)
            return;
        const Reaplicacion::Movimiento &m = r->PedidoActual().movimiento;
        recibido << (m.proveedores ? QStringLiteral("P") : QStringLiteral("C")) << m.parte
                 << m.cabeza << m.codCabeza << m.aplicado << m.codAplicad;
        r->Campos().setValor(QStringLiteral("TXTNumS"), QStringLiteral("0001"));
        r->Campos().setValor(QStringLiteral("TXTNum"), QStringLiteral("00000002"));
        r->Campos().setValor(QStringLiteral("COMCodMov"), QStringLiteral("FA"));
        r->Campos().setValor(QStringLiteral("TXTImporte"), 60);
        r->Acepto();
        EXPECT_TRUE(r->isVisible()) << "a run that stopped keeps the window";
        r->Campos().setValor(QStringLiteral("TXTImporte"), 40);
        r->Acepto();
        if (r->isVisible())
            r->Cancelo();
    });
    v.Procesar(QStringLiteral("I"));
    EXPECT_EQ(recibido, (QStringList{"P", "0000010", "000100000001", "FA", "000100000009", "NC"}));
    EXPECT_EQ(mensajes().count(Reaplicacion::kCambiado), 1) << mensajes().toStdString();
    EXPECT_EQ(columna(QStringLiteral("SELECT CABEZA || '/' || APLICADO || ' ' || "
                                     "CAST(ROUND(TOTALML) AS INTEGER) FROM CTAPRO ORDER BY "
                                     "CABEZA,APLICADO")),
              (QStringList{"000100000001/000000000000 100", "000100000002/000000000000 200",
                           "000100000002/000100000009 50"}))
        << "the 40 the other workstation left moved, not the 60 read before";
    EXPECT_EQ(columna(QStringLiteral("SELECT MENU || OPERACION || CLAVE || TABLA FROM AUDITA")),
              QStringList{"CPR0000010000100000001FA000100000009NCCTAPRO"});
    EXPECT_EQ(v.Tabla()->CantidadFilas(), 3) << "the ledger read again";

    // The multiple re-application opens the same window in its multiple mode; closed with
    // Cancel, nothing is audited.
    std::optional<bool> multiple;
    QTimer::singleShot(0, &v, [&multiple] {
        if (auto *r = qobject_cast<FRMReaplicacion *>(QApplication::activeModalWidget())) {
            multiple = r->Multiple();
            r->Cancelo();
        }
    });
    v.Tabla()->setFilaActual(2);
    v.Procesar(QStringLiteral("6"));
    EXPECT_EQ(multiple, std::optional<bool>(true));
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM AUDITA")), QStringList{"1"});
}
// What stands behind a row opens in its browser, by name, with the key it is found under: the
// fund movement under the voucher's letter or, when stored so, under that of invoices; the goods
// voucher of a goods type found by the supplier's number; nothing when there is none, and the
// menu's item is off. The images open for the voucher's key.
TEST_P(VentanaCtaCteProveedores, TheDetailAndTheImagesOpenForTheRowsVoucher)
{
    filaTablas(QStringLiteral("SI121RM"),
               funcionVentana({{1, "Factura Remito"}, {16, "FP"}, {22, "E"}, {60, "+"}}));
    struct Caso
    {
        const char *interno, *codigo, *nroReal;
        const char *abierto; // empty: nothing opens
    };
    const Caso casos[] = {
        {"000100000001", "FA", "000200000011", "FRMConsMov:FA000100000001A 2026-12-01 MOV"},
        {"000100000002", "FA", "000200000012", "FRMConsMov:FA000100000002F 2026-12-01 MOV"},
        {"000100000003", "RM", "000200000013", "FRMConsultaItems:RM|000000000077|R 2026-11-20"},
        {"000100000004", "FA", "000200000014", ""},
    };
    for (const Caso &k : casos) {
        comprobanteProv(k.interno, k.codigo, 100, k.nroReal);
        libroProv(k.interno, k.codigo, kCabezaProv, k.codigo, 100, 100, 1, k.nroReal);
    }
    // The fund movements are keyed by the internal number, as posting stores them; the one
    // under the last voucher's real number belongs to another voucher and is never its detail.
    ejecuto(QStringLiteral("INSERT INTO MOVFDOSC (FECHA,CODIGO,CASA,NUMERO,LETRA) VALUES "
                           "('2026-12-01','FA','0001','00000001','A')"));
    ejecuto(QStringLiteral("INSERT INTO MOVFDOSC (FECHA,CODIGO,CASA,NUMERO,LETRA) VALUES "
                           "('2026-12-01','FA','0001','00000002','F')"));
    ejecuto(QStringLiteral("INSERT INTO MOVFDOSC (FECHA,CODIGO,CASA,NUMERO,LETRA) VALUES "
                           "('2026-12-01','FA','0002','00000014','A')"));
    // Two receptions name the goods voucher's number: the latest is its goods voucher.
    ejecuto(QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE,"
                           "NROCOMPROV) VALUES ('2026-11-02','RM','000000000070','R','0000010',"
                           "'000200000013')"));
    ejecuto(QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE,"
                           "NROCOMPROV) VALUES ('2026-11-20','RM','000000000077','R','0000010',"
                           "'000200000013')"));
    QStringList abiertos;
    const auto standIn = [&abiertos](const char *nombre) {
        Ventanas::Registro(QString::fromLatin1(nombre), [&abiertos, nombre](QWidget *p) {
            auto *d = new QDialog(p);
            QTimer::singleShot(0, d, [d, &abiertos, nombre] {
                const auto &t = RutinasGenerales::ParametrosTexto;
                const bool fondos = QLatin1String(nombre) == QLatin1String("FRMConsMov");
                abiertos << QString::fromLatin1(nombre) + QLatin1Char(':') +
                                QStringList(t.begin(), t.begin() + 3)
                                    .join(QLatin1Char('|'))
                                    .replace(QRegularExpression(QStringLiteral("\\|+$")),
                                             QString()) +
                                QLatin1Char(' ') +
                                (fondos ? FechaDesdeParametro.toString(Qt::ISODate) +
                                              QLatin1Char(' ') + ContextoConsultaMov
                                        : ParametroFecha.toString(Qt::ISODate));
                d->accept();
            });
            return d;
        });
    };
    standIn("FRMConsMov");
    standIn("FRMConsultaItems");
    QStringList imagenes;
    Ventanas::Registro(QStringLiteral("FRMSeleccionarImagen"), [&imagenes](QWidget *p) {
        auto *d = new QDialog(p);
        QTimer::singleShot(0, d, [d, &imagenes] {
            imagenes << CodigoConsulta;
            d->accept();
        });
        return d;
    });

    FRMCtaCteProveedores v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    for (const bool comprobantes : {false, true}) {
        v.control<QCheckBox>("CHKComprobantes")->setChecked(comprobantes);
        QTest::mouseClick(v.control<QPushButton>("CMDContinuar"), Qt::LeftButton);
        BrowseGrid *g = v.GrillaVisible();
        ASSERT_EQ(g->CantidadFilas(), 4);
        for (const Caso &k : casos) {
            SCOPED_TRACE(std::string(k.interno) + (comprobantes ? " vouchers" : " ledger"));
            for (int f = 0; f < g->CantidadFilas(); ++f)
                if (g->Modelo()->Valor(f, QStringLiteral("NROINTERNO")).toString() ==
                    QLatin1String(k.interno))
                    g->setFilaActual(f);
            abiertos.clear();
            QString menu;
            EligoDelProximoMenu(QStringLiteral("Mostrar Detalle"), menu);
            v.MenuLista(QPoint(10, 10));
            EXPECT_EQ(abiertos.join(QLatin1Char(',')), QString::fromLatin1(k.abierto));
            // Once the detail closed, the date, range and context it handed over are gone: the
            // next window opened (a receipt reads the date) finds none of them.
            EXPECT_EQ(QStringList({ParametroFecha.toString(Qt::ISODate),
                                   FechaDesdeParametro.toString(Qt::ISODate),
                                   FechaHastaParametro.toString(Qt::ISODate), ContextoConsultaMov})
                          .join(QLatin1Char('|')),
                      QStringLiteral("|||"));
            imagenes.clear();
            v.Procesar(QStringLiteral("18"));
            EXPECT_EQ(imagenes,
                      QStringList{QStringLiteral("CP0000010-") + QLatin1String(k.interno) +
                                  QLatin1Char('-') + QLatin1String(k.codigo)});
        }
    }
    for (const char *n : {"FRMConsMov", "FRMConsultaItems", "FRMSeleccionarImagen"})
        Ventanas::Retiro(QString::fromLatin1(n));
}

// Installation HOVE reverses a payment order from its ledger row: a voucher of another kind, an
// order annulled or one with applications is refused with its reason; a free order opens the
// reversal window with its seven values, and its acceptance reads the ledger again. Elsewhere
// the action does nothing.
TEST_P(VentanaCtaCteProveedores, HoveReversesOnlyAFreePaymentOrder)
{
    filaTablas(QStringLiteral("SI121OP"),
               funcionVentana({{1, "Orden de Pago"}, {16, "OP"}, {60, "-"}}));
    comprobanteProv("000100000001", "FA", 100);
    libroProv("000100000001", "FA", kCabezaProv, "FA", 100, 100, 1);
    for (const char *op : {"000100000002", "000100000003", "000100000004", "000100000005"}) {
        comprobanteProv(op, "OP", 50, "000300000009");
        libroProv(op, "OP", kCabezaProv, "OP", 50, -50, -1, "000300000009");
    }
    ejecuto(QStringLiteral("UPDATE CTAPRO SET FECANULACION='2026-12-02' WHERE "
                           "CABEZA='000100000003'"));
    libroProv("000100000004", "OP", "000100000008", "NC", 5, 0, 1);
    // A payment order without its ledger row, seen only on the voucher list.
    comprobanteProv("000100000006", "OP", 50, "000300000009");
    const QString nmod = std::exchange(DatosGenerales.NMOD, QStringLiteral("HOVE"));
    FRMCtaCteProveedores v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    v.control<QCheckBox>("CHKComprobantes")->setChecked(false);
    QTest::mouseClick(v.control<QPushButton>("CMDContinuar"), Qt::LeftButton);
    ASSERT_EQ(v.Tabla()->CantidadFilas(), 6);
    // Another workstation annuls this order after the ledger was read.
    ejecuto(QStringLiteral("UPDATE CTAPRO SET FECANULACION='2026-12-03' WHERE "
                           "CABEZA='000100000005'"));
    const auto fila = [&v](const char *cabeza) {
        BrowseGrid *g = v.Tabla();
        for (int f = 0; f < g->CantidadFilas(); ++f)
            if (g->Modelo()->Valor(f, QStringLiteral("CABEZA")).toString() ==
                    QLatin1String(cabeza) &&
                g->Modelo()->Valor(f, QStringLiteral("APLICADO")).toString() ==
                    QLatin1String(kCabezaProv))
                g->setFilaActual(f);
    };
    struct Caso
    {
        const char *cabeza, *mensaje;
    };
    const Caso negados[] = {
        {"000100000001", "El comprobante que quiere revertir no es una Orden de Pago."},
        {"000100000003", "La Orden de Pago ya fue revertida o esta anulada."},
        {"000100000005", "La Orden de Pago ya fue revertida o esta anulada."},
        {"000100000004", "El comprobante tiene aplicaciones. Primero elimine las aplicaciones."},
    };
    for (const Caso &k : negados) {
        SCOPED_TRACE(k.cabeza);
        fila(k.cabeza);
        dialogos.olvido();
        // A reversal window opened by mistake is closed; the timer dies with the case.
        QTimer cierro;
        cierro.setSingleShot(true);
        QObject::connect(&cierro, &QTimer::timeout, [] {
            if (QWidget *w = QApplication::activeModalWidget())
                w->close();
        });
        cierro.start(0);
        v.Procesar(QStringLiteral("19"));
        EXPECT_EQ(mensajes(), QString::fromUtf8(k.mensaje));
    }

    QStringList mostrados;
    QTimer::singleShot(0, &v, [&mostrados] {
        auto *r = qobject_cast<FRMRevertirOrdenPago *>(QApplication::activeModalWidget());
        if (r == nullptr)
            return;
        for (const char *n : {"TXTProveedor", "TXTCabeza", "TXTCodCabeza", "TXTAplicado",
                              "TXTCodAplicado", "TXTRazonSocial", "TXTNroReal"})
            mostrados << r->Campos().Valor(QString::fromLatin1(n)).toString();
        QTest::mouseClick(r->findChild<QPushButton *>(QStringLiteral("CMDAceptar")),
                          Qt::LeftButton);
    });
    fila("000100000002");
    // What the reversal did shows once the ledger is read again.
    ejecuto(QStringLiteral("UPDATE CTAPRO SET REFERENCIA='Revertida' WHERE "
                           "CABEZA='000100000002'"));
    dialogos.olvido();
    v.Procesar(QStringLiteral("19"));
    EXPECT_EQ(mostrados, (QStringList{"0000010", "000100000002", "OP", "000000000000", "OP",
                                      "Diez S.A.", "000300000009"}));
    EXPECT_EQ(mensajes(), QString());
    fila("000100000002");
    EXPECT_EQ(v.Tabla()
                  ->Modelo()
                  ->Valor(v.Tabla()->FilaActual(), QStringLiteral("REFERENCIA"))
                  .toString()
                  .trimmed(),
              QStringLiteral("Revertida"));

    // On the voucher list the action neither opens the window nor writes the missing ledger row.
    v.control<QCheckBox>("CHKComprobantes")->setChecked(true);
    QTest::mouseClick(v.control<QPushButton>("CMDContinuar"), Qt::LeftButton);
    BrowseGrid *unicos = v.GrillaVisible();
    for (int f = 0; f < unicos->CantidadFilas(); ++f)
        if (unicos->Modelo()->Valor(f, QStringLiteral("NROINTERNO")).toString() ==
            QLatin1String("000100000006"))
            unicos->setFilaActual(f);
    QTimer::singleShot(0, &v, [] {
        if (QWidget *w = QApplication::activeModalWidget())
            w->close();
    });
    dialogos.olvido();
    v.Procesar(QStringLiteral("19"));
    EXPECT_EQ(mensajes(), QString());
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM CTAPRO WHERE CABEZA='000100000006'")),
              QStringList{"0"});
    v.control<QCheckBox>("CHKComprobantes")->setChecked(false);
    QTest::mouseClick(v.control<QPushButton>("CMDContinuar"), Qt::LeftButton);

    DatosGenerales.NMOD.clear();
    mostrados.clear();
    dialogos.olvido();
    v.Procesar(QStringLiteral("19"));
    EXPECT_TRUE(mostrados.isEmpty());
    EXPECT_EQ(mensajes(), QString());
    DatosGenerales.NMOD = nmod;
}

// The ledger's marks: heads green, negative balances in red over them; each toggle on its own,
// kept when the ledger is read again. The voucher of the ledger's row follows the row.
TEST_P(VentanaCtaCteProveedores, TheLedgerMarksItsRowsAndShowsTheVoucherOfTheRowBelow)
{
    comprobanteProv("000100000001", "FA", 100);
    comprobanteProv("000100000009", "FA", 30);
    libroProv("000100000001", "FA", kCabezaProv, "FA", 100, 70, 1);
    libroProv("000100000001", "FA", "000100000009", "FA", 30, 0, -1);
    libroProv("000100000002", "FA", kCabezaProv, "FA", 20, -20, -1);
    FRMCtaCteProveedores v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    v.control<QCheckBox>("CHKComprobantes")->setChecked(false);
    QTest::mouseClick(v.control<QPushButton>("CMDContinuar"), Qt::LeftButton);
    ASSERT_EQ(v.Tabla()->CantidadFilas(), 3);
    const auto marcas = [&v] {
        QStringList t;
        ModeloGrilla *m = v.Tabla()->Modelo();
        for (int f = 0; f < m->rowCount(); ++f) {
            const QVariant fondo = m->data(m->index(f, 0), Qt::BackgroundRole);
            const QVariant letra = m->data(m->index(f, 0), Qt::ForegroundRole);
            t << (fondo.isValid() ? fondo.value<QBrush>().color().name() : QStringLiteral("-")) +
                     QLatin1Char('/') +
                     (letra.isValid() ? letra.value<QBrush>().color().name() : QStringLiteral("-"));
        }
        return t;
    };
    EXPECT_EQ(marcas(), (QStringList{"-/-", "-/-", "-/-"}));
    v.Tabla()->setFilaActual(0);
    v.Procesar(QStringLiteral("13"));
    EXPECT_TRUE(v.MarcaCabezas());
    EXPECT_EQ(marcas(), (QStringList{"#00ff00/#000000", "-/-", "#00ff00/#000000"}));
    v.Procesar(QStringLiteral("14"));
    EXPECT_EQ(marcas(), (QStringList{"#00ff00/#000000", "-/-", "#00ff00/#ff0000"}));
    v.Procesar(QStringLiteral("15")); // heads only: the ledger read again, its marks kept
    ASSERT_EQ(v.Tabla()->CantidadFilas(), 2);
    EXPECT_EQ(marcas(), (QStringList{"#00ff00/#000000", "#00ff00/#ff0000"}));
    v.Tabla()->setFilaActual(0);
    v.Procesar(QStringLiteral("15"));
    v.Procesar(QStringLiteral("13"));
    EXPECT_EQ(marcas(), (QStringList{"-/-", "-/-", "-/#ff0000"}));
    v.Procesar(QStringLiteral("14"));
    EXPECT_EQ(marcas(), (QStringList{"-/-", "-/-", "-/-"}));

    // The voucher of the row: the one applied on an application row.
    BrowseGrid *comp = v.TablaComp();
    EXPECT_TRUE(comp->isVisible());
    for (const auto &[fila, interno] :
         {std::pair{0, "000100000001"}, std::pair{1, "000100000009"}}) {
        v.Tabla()->setFilaActual(fila);
        ASSERT_EQ(comp->CantidadFilas(), 1);
        EXPECT_EQ(comp->Modelo()->Valor(0, QStringLiteral("NROINTERNO")).toString(),
                  QLatin1String(interno));
    }
    EXPECT_EQ(comp->CantidadColumnas(), 71);
    v.control<QCheckBox>("CHKComprobantes")->setChecked(true);
    EXPECT_FALSE(comp->isVisible());
}

// The numbers, totals, percentages and withholding bases of both lists show by their masks; over
// the voucher list only the legend shows a tip.
TEST_P(VentanaCtaCteProveedores, TheListsShowTheirColumnsMaskedAndOnlyTheLegendInATip)
{
    comprobanteProv("000100000001", "FA", 1234.5, "000300000077");
    ejecuto(QStringLiteral("UPDATE CTAPROCOMP SET RETSERV=1500.25,RETSERVPOR=2,RETCONS=800,"
                           "RETCONSPOR=1.5,RETLIMP=300.5,RETLIMPPOR=6,OPTRANSITORIA='000200000042',"
                           "CONCEPTO='Servicio de marzo'"));
    libroProv("000100000001", "FA", kCabezaProv, "FA", 1234.5, 1234.5, 1, "000300000077");
    // The company's voucher-number mask, as a company opened gives it.
    const QString mascara =
        std::exchange(DatosGenerales.MascaraComprobante, QStringLiteral("&&&&-&&&&&&&&"));
    const auto restauro = qScopeGuard([mascara] { DatosGenerales.MascaraComprobante = mascara; });
    FRMCtaCteProveedores v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    const auto muestra = [](BrowseGrid *g, const char *campo) {
        for (int c = 0; c < g->CantidadColumnas(); ++c)
            if (g->Columna(c).DataField == QLatin1String(campo))
                return g->Modelo()->index(0, c).data(Qt::DisplayRole).toString();
        return QStringLiteral("<no column>");
    };
    struct Caso
    {
        bool comprobantes;
        const char *campo, *texto;
    };
    const Caso casos[] = {
        {false, "CABEZA", "0001-00000001"},
        {false, "APLICADO", "0000-00000000"},
        {false, "NROREAL", "0003-00000077"},
        {false, "TOTALML", "1.234,50"},
        {true, "NROINTERNO", "0001-00000001"},
        {true, "NROREAL", "0003-00000077"},
        {true, "OPTRANSITORIA", "0002-00000042"},
        {true, "TOTALML", "1.234,50"},
        {true, "RETSERVPOR", "2,00"},
        {true, "RETCONSPOR", "1,50"},
        {true, "RETLIMPPOR", "6,00"},
        {true, "RETSERV", "1.500,25"},
        {true, "RETCONS", "800,00"},
        {true, "RETLIMP", "300,50"},
    };
    for (const bool comprobantes : {false, true}) {
        v.control<QCheckBox>("CHKComprobantes")->setChecked(comprobantes);
        QTest::mouseClick(v.control<QPushButton>("CMDContinuar"), Qt::LeftButton);
        BrowseGrid *g = comprobantes ? v.TablaUnicos() : v.Tabla();
        ASSERT_EQ(g->CantidadFilas(), 1);
        for (const Caso &k : casos) {
            if (k.comprobantes == comprobantes) {
                EXPECT_EQ(muestra(g, k.campo), QString::fromLatin1(k.texto)) << k.campo;
            }
        }
    }
    const BrowseGrid &unicos = *v.TablaUnicos();
    ASSERT_TRUE(PidoAyudaEnCelda(unicos, 0, "RAZSOCIAL"));
    EXPECT_FALSE(QToolTip::isVisible());
    ASSERT_TRUE(PidoAyudaEnCelda(unicos, 0, "CONCEPTO"));
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Servicio de marzo"));
    ASSERT_TRUE(PidoAyudaEnCelda(unicos, 0, "CODIGO"));
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
}

// The list's dates: a double click puts the supplier date-control range's first or last day and
// moves on; a date left invalid is told, put back to its range day and keeps the focus, unless
// the focus goes to "Cancelar".
TEST_P(VentanaCtaCteProveedores, TheListDatesTakeTheSupplierRangeOnDoubleClickAndWhenLeftInvalid)
{
    const PeriodoArea periodo = DatosGenerales.PeriodoProveedores;
    const auto restauro = qScopeGuard([periodo] { DatosGenerales.PeriodoProveedores = periodo; });
    DatosGenerales.PeriodoProveedores.IngresoDesde = QDate(2026, 1, 1);
    DatosGenerales.PeriodoProveedores.IngresoHasta = QDate(2026, 12, 31);
    FRMCtaCteProveedores v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    struct Caso
    {
        const char *campo;
        QDate rango;
    };
    const Caso casos[] = {{"TXTDesde", QDate(2026, 1, 1)}, {"TXTHasta", QDate(2026, 12, 31)}};
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.campo);
        auto *fecha = v.control<EditFecha>(k.campo);
        fecha->setValor(QDate(2025, 6, 15));
        fecha->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([fecha] { return fecha->hasFocus(); }));
        QTest::mouseDClick(fecha, Qt::LeftButton);
        EXPECT_EQ(fecha->Valor(), k.rango);
        EXPECT_TRUE(QTest::qWaitFor([fecha] { return !fecha->hasFocus(); })) << "moves on";

        fecha->setFocus();
        fecha->setText(QStringLiteral("31/02/2026"));
        dialogos.olvido();
        v.control<QCheckBox>("CHKComprobantes")->setFocus();
        FocoDePrueba::CorroPendientes();
        EXPECT_TRUE(QTest::qWaitFor([&] { return fecha->Valor() == k.rango; }))
            << fecha->Texto().toStdString();
        EXPECT_EQ(mensajes(), QStringLiteral("Fecha inválida"));
        EXPECT_TRUE(QTest::qWaitFor([fecha] { return fecha->hasFocus(); }));

        // Going to "Cancelar" says nothing and leaves the text.
        fecha->setText(QStringLiteral("31/02/2026"));
        dialogos.olvido();
        v.control<QPushButton>("CMDCancelar")->setFocus();
        FocoDePrueba::CorroPendientes();
        EXPECT_TRUE(dialogos.mostrados().isEmpty()) << mensajes().toStdString();
        EXPECT_EQ(fecha->Texto(), QStringLiteral("31/02/2026"));
    }
}

// A payment-like voucher (payment order, debit adjustment, fund movement) opens with its dates,
// real number and currency frame closed; the next voucher opened, and a new one, find them open
// again, with the voucher and reference frames.
TEST_P(VentanaCtaCteProveedores, APaymentLikeVoucherOpensWithItsDatesAndCurrencyClosed)
{
    filaTablas(QStringLiteral("SI121OP"),
               funcionVentana({{1, "Orden de Pago"}, {16, "OP"}, {60, "-"}}));
    filaTablas(QStringLiteral("SI121DA"),
               funcionVentana({{1, "Debito Ajuste"}, {16, "DA"}, {60, "+"}}));
    filaTablas(QStringLiteral("SI121FD"),
               funcionVentana({{1, "Movimiento Fondos"}, {16, "FD"}, {60, "-"}}));
    const char *internos[] = {"000100000001", "000100000002", "000100000003", "000100000004"};
    const char *codigos[] = {"OP", "FA", "DA", "FD"};
    for (int i = 0; i < 4; ++i) {
        comprobanteProv(internos[i], codigos[i], 50);
        libroProv(internos[i], codigos[i], kCabezaProv, codigos[i], 50, 50, 1);
    }
    FRMCtaCteProveedores v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    v.control<QCheckBox>("CHKComprobantes")->setChecked(false);
    QTest::mouseClick(v.control<QPushButton>("CMDContinuar"), Qt::LeftButton);
    ASSERT_EQ(v.Tabla()->CantidadFilas(), 4);
    const QStringList siguen{"TXTFecContabilizacion", "TXTNroRealS", "TXTNroReal", "TXTFecEmision",
                             "TXTFecVencimiento",     "OPTMonedaO",  "OPTMonedaI", "TXTCotizacion"};
    const QStringList marcos{"OPTLetra", "TXTRemito", "TXTOrdenCompra"};
    const auto abiertos = [&v](const QStringList &nombres) {
        QStringList abiertos;
        for (const QString &n : nombres)
            if (v.Control(n)->isEnabled())
                abiertos << n;
        return abiertos;
    };
    for (const char *codigo : {"OP", "FA", "DA", "FD", ""}) {
        SCOPED_TRACE(codigo);
        if (*codigo == '\0') {
            v.Procesar(QStringLiteral("N"));
        } else {
            for (int f = 0; f < v.Tabla()->CantidadFilas(); ++f)
                if (v.Tabla()->Modelo()->Valor(f, QStringLiteral("CODAPLICAD")).toString() ==
                    QLatin1String(codigo))
                    v.Tabla()->setFilaActual(f);
            v.Procesar(QStringLiteral("M"));
        }
        ASSERT_TRUE(v.PanelEntrada()->isVisible()) << mensajes().toStdString();
        const bool pago = *codigo != '\0' && QLatin1String(codigo) != QLatin1String("FA");
        EXPECT_EQ(abiertos(siguen), pago ? QStringList{} : siguen);
        if (!pago) {
            EXPECT_EQ(abiertos(marcos), marcos) << "the frames a payment order closed";
        }
        v.CancelarEntrada();
        ASSERT_TRUE(v.PanelLista()->isVisible());
    }
}

// The dates' captions choose, on the main window's menu, the column the next list's range
// applies to.
TEST_P(VentanaCtaCteProveedores, TheDateCaptionsChooseTheColumnOfTheNextList)
{
    PuestoDePrueba puesto;
    ASSERT_TRUE(puesto.Valido());
    MDIMenuPrincipal principal;
    comprobanteProv("000100000001", "FA", 100); // issued and posted on 1 December
    ejecuto(QStringLiteral("UPDATE CTAPROCOMP SET FECEMISION='2026-11-20', FECVENC='2026-12-20'"));
    FRMCtaCteProveedores v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    v.control<QCheckBox>("CHKComprobantes")->setChecked(true);
    v.control<EditFecha>("TXTDesde")->setValor(QDate(2026, 11, 25));
    v.control<EditFecha>("TXTHasta")->setValor(QDate(2026, 12, 5));
    auto *etiqueta = v.findChild<QLabel *>(QStringLiteral("LBLTXTDesde"));
    ASSERT_NE(etiqueta, nullptr);
    struct Caso
    {
        const char *eleccion; // the shared menu's item, by its answer; empty: not shown
        const char *columna, *marcada;
        int filas;
    };
    const Caso casos[] = {
        {"", "FECCONTAB", "", 1},
        {"E", "FECEMISION", "por Fecha de Contabilización", 0},
        {"M", "FECVENC", "por Fecha de Emisión", 0},
        {"X", "FECVENC", "por Fecha de Vencimiento", 0}, // nothing chosen: as it was
        {"N", "FECCONTAB", "por Fecha de Vencimiento", 1},
    };
    QMenu *compartido = principal.MenuContextual(QStringLiteral("PopUpABM"));
    ASSERT_NE(compartido, nullptr);
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.eleccion);
        if (*k.eleccion != '\0') {
            QString menu, marcada;
            EligoDelProximoMenu(QString::fromLatin1(k.eleccion), menu, &marcada);
            QTest::mouseClick(etiqueta, Qt::RightButton);
            EXPECT_EQ(menu, QStringLiteral("PopUpABM"));
            EXPECT_EQ(marcada, QString::fromUtf8(k.marcada));
        }
        EXPECT_EQ(v.ColumnaFecha(), QLatin1String(k.columna));
        QTest::mouseClick(v.control<QPushButton>("CMDContinuar"), Qt::LeftButton);
        EXPECT_EQ(v.TablaUnicos()->CantidadFilas(), k.filas);
    }
}

// "Reimprimir" reads the posted voucher into the panel, shows it locked while it asks and
// prints, and goes back to the list: No prints nothing; Yes prints the entry sheet of the
// voucher as stored, its imputations included.
TEST_P(VentanaCtaCteProveedores, AReprintShowsTheStoredVoucherLockedPrintsItAndGoesBackToTheList)
{
    DatosGenerales.PAIS.clear();
    preparoPosteo();
    FRMCtaCteProveedores v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    numeroDePosteo(v, "00000007");
    tecleoFactura(v);
    if (v.control<QLineEdit>("TXTCAI")->text().isEmpty())
        v.control<QLineEdit>("TXTCAI")->setText(QStringLiteral("12345678901234"));
    v.control<ComboMultiColumna>("COMCodRetGan")->setListIndex(0);
    QTest::mouseClick(v.control<QPushButton>("CMDAceptar2"), Qt::LeftButton);
    ASSERT_EQ(columna(QStringLiteral("SELECT NROINTERNO FROM CTAPROCOMP")),
              QStringList{QStringLiteral("000100000007")})
        << mensajes().toStdString();
    v.CancelarEntrada();
    v.control<EditFecha>("TXTDesde")->setValor(QDate(2000, 1, 1));
    v.control<EditFecha>("TXTHasta")->setValor(QDate(2099, 12, 31));
    QTest::mouseClick(v.control<QPushButton>("CMDContinuar"), Qt::LeftButton);
    ASSERT_EQ(v.GrillaVisible()->CantidadFilas(), 1);
    // With no copy row for its format left (the invoice's copy taken away once it was posted), a
    // reprint says there is nothing to print.
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI141FPA%'"));
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    v.GrillaVisible()->setFilaActual(0);
    v.Procesar(QStringLiteral("7"));
    EXPECT_EQ(mensajes(), QStringLiteral("El código FA no tiene formato de impresión con copias: "
                                         "no hay nada que reimprimir. Se definen en Opciones > "
                                         "Comprobantes."));
    EXPECT_TRUE(v.PanelLista()->isVisible());
    // The sheet's copy on the PDF printer, defined once the voucher was posted.
    const QString carpeta = m_pdf;
    filaTablas(QStringLiteral("SI141IMA1"),
               CopiaDePrueba(QStringLiteral("ASIENTO"), QStringLiteral("S"), 0, 22, 1, 1,
                             QStringLiteral("02")));
    const QString archivo = carpeta + QStringLiteral("CP0000010-000100000007-FA-IM.pdf");
    v.control<EditFecha>("TXTDesde")->setValor(QDate(2000, 1, 1));
    v.control<EditFecha>("TXTHasta")->setValor(QDate(2099, 12, 31));
    QTest::mouseClick(v.control<QPushButton>("CMDContinuar"), Qt::LeftButton);
    ASSERT_EQ(v.GrillaVisible()->CantidadFilas(), 1);

    for (const bool imprimo : {false, true}) {
        SCOPED_TRACE(imprimo);
        QStringList mientras; // the panel as the question shows
        PreguntaConAccion pregunta(dialogos, Dialogos::Botones::SiNo, [&] {
            mientras << (v.PanelEntrada()->isVisible() ? "entrada" : "lista")
                     << v.control<QLineEdit>("TXTProveedor")->text()
                     << v.control<QLineEdit>("TXTNroReal")->text()
                     << (v.PanelCabeza()->isEnabled() ? "cabeza" : "-")
                     << (v.TabDatos()->isEnabled() ? "fichas" : "-")
                     << (v.control<QPushButton>("CMDAceptar2")->isEnabled() ? "aceptar" : "-")
                     << (v.control<QPushButton>("CMDCancelar2")->isEnabled() ? "cancelar" : "-");
        });
        dialogos.olvido();
        dialogos.respondo(imprimo ? Dialogos::Respuesta::Si : Dialogos::Respuesta::No);
        v.GrillaVisible()->setFilaActual(0);
        v.Procesar(QStringLiteral("7"));
        EXPECT_EQ(mensajes(), QStringLiteral("Desea Reimprimir el Comprobante ?."));
        EXPECT_EQ(mientras, (QStringList{"entrada", "0000010", "00000055", "-", "-", "-", "-"}));
        EXPECT_EQ(v.Accion(), QStringLiteral("7"));
        EXPECT_TRUE(v.PanelLista()->isVisible());
        EXPECT_TRUE(v.control<QPushButton>("CMDCancelar2")->isEnabled());
        EXPECT_TRUE(v.TabDatos()->isEnabled());
        ASSERT_EQ(QFile::exists(archivo), imprimo);
    }
    const QString texto = TextoDePdf(archivo).simplified();
    EXPECT_TRUE(texto.contains(QStringLiteral("Proveedor : 0000010 Diez S.A.")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Numero :0001-00000007 Cod:FA")));
    // The stored entry, line by line, and its total.
    for (const char *linea : {"|5.1.01 Compras D 100,00 0,00|", "|1.1.05 IVA Credito D 21,00 0,00|",
                              "|2.1.01 Proveedores H 121,00 0,00|", "TOTAL FACTURA : 121,00 0,00|"})
        EXPECT_TRUE(texto.contains(QString::fromLatin1(linea))) << linea;
    EXPECT_TRUE(texto.contains(QStringLiteral("121,00")));
}

TMOX_MOTORES_DE_PRUEBA(VentanaCtaCteProveedores);

} // namespace
