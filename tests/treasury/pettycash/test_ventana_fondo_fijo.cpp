// The petty-cash window on each engine: a rendering keyed from its key to its lines (one paying a
// supplier invoice whose VAT is split by key "I" and goes to its own line on the mapped account),
// accepted, read back for modification and deleted; the refusals that keep a line on screen; and
// a company without a zero-balance purchase condition, which may only consult.

#include "BrowseGrid.h"
#include "ComboMultiColumna.h"
#include "ConfiguracionGrilla.h"
#include "DosPuestos.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "FRMFondoFijo.h"
#include "FRMSalida.h"
#include "GrillaArreglo.h"
#include "ListaOpciones.h"
#include "PruebaFondoFijo.h"
#include "Registro.h"
#include "VentanasDePrueba.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

// Named, since the test program's sources are compiled together.
namespace PruebaVentanaFondoFijo {

using Dialogos::Respuesta;
using namespace FondoFijo; // the column names

const QDate kDia(2026, 3, 10);

// A cell of the lines grid as it is drawn.
QString celda(const GrillaArreglo &grilla, int fila, int columna)
{
    const QAbstractItemModel *m = grilla.Vista()->model();
    return m->data(m->index(fila, columna)).toString();
}

class VentanaFF : public PruebaFondoFijo
{
protected:
    void SetUp() override
    {
        PruebaFondoFijo::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.PeriodoProveedores.IngresoDesde = QDate(2026, 1, 1);
        DatosGenerales.PeriodoProveedores.IngresoHasta = QDate(2026, 12, 31);
        DatosGenerales.EstructuraProveedores = QStringLiteral("17");
        // The zero-balance purchase condition: "S" at 31.
        tabla(QStringLiteral("SI081ZC"), QString(30, QLatin1Char(' ')) + QStringLiteral("S"));
        // The rendering code (kind "OP" at 16-17, no counter, no print at 21) and the invoice
        // code of the lines (kind "FF").
        tabla(QStringLiteral("SI121RF"),
              QStringLiteral("Rendicion").leftJustified(15, QLatin1Char(' ')) +
                  QStringLiteral("OP 0 0"));
        tabla(QStringLiteral("SI121FA"),
              QString(QStringLiteral("Factura").leftJustified(15, QLatin1Char(' ')) +
                      QStringLiteral("FF"))
                  .leftJustified(100, QLatin1Char(' ')));
        // The supplier's tax code: letter "A", rates 21 % and 10.5 %.
        tabla(QStringLiteral("SI021PRI"),
              QStringLiteral("Resp.Inscripto").leftJustified(17, QLatin1Char(' ')) +
                  QStringLiteral("AAAACA").leftJustified(8, QLatin1Char(' ')) +
                  QStringLiteral("21.00").leftJustified(7, QLatin1Char(' ')) +
                  QStringLiteral("10.50"));
        inserto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT,IMPUESTO,RETGAN,"
                               "SERVICIOS,CAI,VTOCAI,FISCAL) VALUES ('0000010','Librería Sur',"
                               "'30-71234567-8','RI','1','SB','61234567890123','2026-12-31','C')"),
                {});
        // Every tax of an invoice to the VAT account T.
        QString cuentas;
        for (int i = 0; i < 6; ++i)
            cuentas += QStringLiteral("T").leftJustified(12, QLatin1Char(' '));
        tabla(QStringLiteral("SI581F0000"), cuentas);
        // The amount formats the company's load leaves, for its two decimals.
        DatosGenerales.FormatoImportes = QStringLiteral("##########,##0.00");
        DatosGenerales.FormatoImportes2 = QStringLiteral("##########,##0.00");
    }
    void TearDown() override
    {
        DatosGenerales.PeriodoProveedores = {};
        DatosGenerales.FormatoImportes.clear();
        DatosGenerales.FormatoImportes2.clear();
        PruebaFondoFijo::TearDown();
    }

    // The key of a new rendering typed and accepted, paid from cash K.
    static void nueva(FRMFondoFijo &v)
    {
        v.Procesar(QStringLiteral("N"));
        ASSERT_EQ(v.Modo(), QStringLiteral("N"));
        v.TXTFecha()->setValor(kDia);
        v.COMCodigo()->setValor(QStringLiteral("RF"));
        v.TXTCasa()->setText(QStringLiteral("1"));
        v.TXTNumero()->setText(QStringLiteral("12"));
        v.TXTLetra()->setText(QStringLiteral("F"));
        v.Continuar();
        ASSERT_TRUE(v.PanelCabeza()->isEnabled());
        v.TXTCta()->setText(QStringLiteral("K"));
        ASSERT_TRUE(v.DejoCuentaCabeza());
    }
    // A new line on G paying the invoice 0003-00000456 of supplier 0000010, its gross typed in
    // the VAT field and split by key "I".
    static void factura(FRMFondoFijo &v, double bruto)
    {
        v.ProcesarRenglon(QStringLiteral("N"));
        ASSERT_EQ(v.TABDatos()->currentIndex(), 2);
        v.TXTWCta()->setText(QStringLiteral("G"));
        v.TXTWConcepto()->setText(QStringLiteral("Papelería"));
        v.CHKWGenera()->setChecked(true);
        v.TXTWProveedor()->setText(QStringLiteral("0000010"));
        v.COMWCodigo()->setValor(QStringLiteral("FA"));
        v.TXTWLetra()->setText(QStringLiteral("A"));
        v.TXTWCasa()->setText(QStringLiteral("0003"));
        v.TXTWNumero()->setText(QStringLiteral("00000456"));
        v.TXTWFecEmision()->setValor(QDate(2026, 3, 8));
        v.COMWTasas()->setValor(QStringLiteral("1"));
        v.TXTWML(3)->setValor(bruto);
        QTest::keyClick(v.TXTWML(3), Qt::Key_I);
    }
    // A rendering with that invoice line, accepted.
    static void guardada(FRMFondoFijo &v)
    {
        ASSERT_NO_FATAL_FAILURE(nueva(v));
        ASSERT_NO_FATAL_FAILURE(factura(v, 121));
        v.AceptarRenglon();
        v.CancelarRenglon();
        v.Aceptar();
        ASSERT_EQ(v.TABDatos()->currentIndex(), 0);
    }
    int cuantas(const char *tabla)
    {
        return filas(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabla));
    }
    QStringList lineas()
    {
        QStringList l;
        Recordset rst = LecturaDe(*ConexionGestion,
                                  QStringLiteral("SELECT RNG,CUENTA,DH,IMPLOCAL,CTAASOC FROM "
                                                 "MOVFDOSI ORDER BY RNG"),
                                  {});
        for (; !rst.Eof(); rst.MoveNext())
            l << QStringList{rst.Texto(QStringLiteral("RNG")).trimmed(),
                             rst.Texto(QStringLiteral("CUENTA")).trimmed(),
                             rst.Texto(QStringLiteral("DH")).trimmed(),
                             QString::number(rst.Fields(QStringLiteral("IMPLOCAL")).toDouble()),
                             rst.Texto(QStringLiteral("CTAASOC")).trimmed()}
                     .join(QLatin1Char(' '))
                     .trimmed();
        return l;
    }
};

TEST_P(VentanaFF, UnaRendicionSeTipeaAceptaReleeYElimina)
{
    FRMFondoFijo v;
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Fondo Fijo"));
    EXPECT_EQ(v.CondCompra(), QStringLiteral("ZC"));
    ASSERT_NO_FATAL_FAILURE(nueva(v));
    EXPECT_EQ(v.LBLInforma()->text(), QStringLiteral("NUEVO"));
    // The provisional header is stored with its key zero-filled.
    EXPECT_EQ(campo(QStringLiteral("SELECT TEXTO FROM MOVFDOSC WHERE CASA = '0001' AND "
                                   "NUMERO = '00000012'"))
                  .toString()
                  .trimmed(),
              QStringLiteral("MOVIMIENTO EN PROCESO DE ALTA"));
    EXPECT_FALSE(v.TABDatos()->isTabEnabled(0));
    EXPECT_FALSE(v.PanelClave()->isEnabled());
    EXPECT_EQ(v.LBLCta()->text(), QStringLiteral("Caja chica"));
    EXPECT_FALSE(v.FRMValor()->isEnabled()) << "a cash account pays without a value";

    ASSERT_NO_FATAL_FAILURE(factura(v, 121));
    EXPECT_EQ(v.LBLRng()->text(), QStringLiteral("0001"));
    EXPECT_DOUBLE_EQ(v.TXTWML(1)->Valor(), 100);
    EXPECT_DOUBLE_EQ(v.TXTWML(3)->Valor(), 21);
    EXPECT_DOUBLE_EQ(v.TXTWML(0)->Valor(), 100) << "the line amount leaves the VAT out";
    EXPECT_EQ(v.LBLTotal(0)->text(), QStringLiteral("121,00"));
    dialogos.olvido();
    v.AceptarRenglon();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();

    // The invoice's line and its VAT's own line on the mapped account; the tab stays open for
    // the next line.
    ASSERT_EQ(v.Renglones().Cantidad(), 2);
    const Fila &f = v.Renglones()[0];
    EXPECT_EQ(f[kProveedor], QStringLiteral("0000010"));
    EXPECT_EQ(f[kRazonSocial], QStringLiteral("Librería Sur"));
    EXPECT_EQ(f[kCai], QStringLiteral("61234567890123")) << "the supplier's CAI";
    EXPECT_EQ(f[kImporteML] + f[kGravadoML] + f[kIvaML],
              QStringLiteral("100.00") + QStringLiteral("100.00") + QStringLiteral("21.00"));
    EXPECT_EQ(v.Renglones()[1][kCuenta] + v.Renglones()[1][kImporteML], QStringLiteral("T21.00"));
    EXPECT_EQ(v.TablaI()->CantidadFilas(), 2);
    // The grid shows the amounts as the totals are, with the company's decimals.
    EXPECT_EQ(celda(*v.TablaI(), 0, kImporteML), QStringLiteral("100,00"));
    EXPECT_EQ(celda(*v.TablaI(), 1, kImporteML), QStringLiteral("21,00"));
    EXPECT_EQ(celda(*v.TablaI(), 0, kImporteME), QStringLiteral("0,00"));
    EXPECT_EQ(celda(*v.TablaI(), 0, 16), QStringLiteral("61234567890123")) << "the CAI column";
    EXPECT_EQ(v.TABDatos()->currentIndex(), 2);
    EXPECT_EQ(v.LBLRng()->text(), QStringLiteral("0003"));
    EXPECT_TRUE(v.TXTWCta()->text().isEmpty());
    EXPECT_EQ(v.LBLSaldo(0)->text(), QStringLiteral("-121,00"));
    // A double click puts back what the last line held.
    QTest::mouseDClick(v.TXTWCta(), Qt::LeftButton);
    QTest::mouseDClick(v.TXTWConcepto(), Qt::LeftButton);
    QTest::mouseDClick(v.TXTWFecEmision(), Qt::LeftButton);
    EXPECT_EQ(v.TXTWCta()->text(), QStringLiteral("G"));
    EXPECT_EQ(v.TXTWConcepto()->text(), QStringLiteral("Papelería"));
    EXPECT_EQ(v.TXTWFecEmision()->Valor(), QDate(2026, 3, 8));

    v.CancelarRenglon();
    EXPECT_EQ(v.TABDatos()->currentIndex(), 1);
    EXPECT_FALSE(v.TABDatos()->isTabEnabled(2));
    dialogos.olvido();
    v.Aceptar();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(v.TABDatos()->currentIndex(), 0);
    EXPECT_EQ(lineas(),
              (QStringList{QStringLiteral("0001 G D 100 0000010"), QStringLiteral("0002 T D 21"),
                           QStringLiteral("0003 K H 121")}));
    EXPECT_EQ(campo(QStringLiteral("SELECT TOTALML FROM CTAPROCOMP")).toDouble(), 121);
    EXPECT_EQ(campo(QStringLiteral("SELECT CONDCOMPRA FROM CTAPROCOMP")).toString().trimmed(),
              QStringLiteral("ZC"));
    EXPECT_EQ(campo(QStringLiteral("SELECT SALDOML FROM CTAPRO")).toDouble(), 0);
    EXPECT_EQ(campo(QStringLiteral("SELECT ALICUOTA FROM CTAPROTASAS")).toDouble(), 21);
    EXPECT_EQ(numeros(*v.Tabla(), "NUMERO"), QStringList{QStringLiteral("00000012")});

    // Read back for modification: the counterpart in the header, the lines in the grid; the
    // tax line's concept changed adds no tax lines, and the acceptance replaces what is stored.
    v.Procesar(QStringLiteral("M"));
    ASSERT_EQ(v.Modo(), QStringLiteral("M"));
    EXPECT_EQ(v.LBLInforma()->text(), QStringLiteral("MODIFICAR"));
    EXPECT_EQ(v.TXTCta()->text(), QStringLiteral("K"));
    ASSERT_EQ(v.Renglones().Cantidad(), 2);
    EXPECT_EQ(v.LBLSaldo(0)->text(), QStringLiteral("-121,00"));
    v.TablaI()->Vista()->selectRow(0);
    v.ProcesarRenglon(QStringLiteral("M"));
    ASSERT_EQ(v.TABDatos()->currentIndex(), 2);
    EXPECT_EQ(v.TXTWProveedor()->text(), QStringLiteral("0000010"));
    EXPECT_TRUE(v.CHKWGenera()->isChecked());
    EXPECT_DOUBLE_EQ(v.TXTWML(3)->Valor(), 21);
    v.TXTWConcepto()->setText(QStringLiteral("Papelería de marzo"));
    dialogos.olvido();
    v.AceptarRenglon();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(v.TABDatos()->currentIndex(), 1);
    ASSERT_EQ(v.Renglones().Cantidad(), 2);
    EXPECT_EQ(v.Renglones()[0][kConcepto], QStringLiteral("Papelería de marzo"));
    v.Aceptar();
    EXPECT_EQ(lineas().size(), 3);
    EXPECT_EQ(cuantas("CTAPROCOMP"), 1);
    EXPECT_EQ(campo(QStringLiteral("SELECT CONCEPTO FROM MOVFDOSI WHERE RNG = '0001'"))
                  .toString()
                  .trimmed(),
              QStringLiteral("Papelería de marzo"));

    // Deleted only after Yes, with its voucher.
    dialogos.respondo(Respuesta::No);
    v.Procesar(QStringLiteral("E"));
    EXPECT_EQ(cuantas("MOVFDOSC"), 1);
    dialogos.respondo(Respuesta::Si);
    v.Procesar(QStringLiteral("E"));
    for (const char *t : {"MOVFDOSC", "MOVFDOSI", "CTAPROCOMP", "CTAPRO", "CTAPROTASAS"})
        EXPECT_EQ(cuantas(t), 0) << t;
    EXPECT_EQ(v.Tabla()->CantidadFilas(), 0);
}

TEST_P(VentanaFF, UnRenglonRechazadoQuedaEnPantalla)
{
    FRMFondoFijo v;
    ASSERT_NO_FATAL_FAILURE(nueva(v));
    struct Caso
    {
        const char *nombre;
        std::function<void(FRMFondoFijo &)> cambio;
        Respuesta respuesta; // to a question, when one is asked
        const char *mensaje;
        QWidget *(*foco)(const FRMFondoFijo &);
    };
    const Caso casos[] = {
        {"cuenta de caja", [](FRMFondoFijo &w) { w.TXTWCta()->setText(QStringLiteral("K")); },
         Respuesta::Aceptar, "No puede imputar una cuenta del tipo Efectivo.",
         [](const FRMFondoFijo &w) -> QWidget * { return w.TXTWCta(); }},
        {"proveedor inexistente",
         [](FRMFondoFijo &w) { w.TXTWProveedor()->setText(QStringLiteral("77")); },
         Respuesta::Aceptar, "",
         [](const FRMFondoFijo &w) -> QWidget * { return w.TXTWProveedor(); }},
        {"IVA que no corresponde, sin seguir",
         [](FRMFondoFijo &w) { w.TXTWML(3)->setValor(21.01); }, Respuesta::No,
         "El Importe del IVA Tasa 1 no se corresponde con el Neto Gravado por la "
         "Alícuota.\n\nDesea Continuar ?",
         [](const FRMFondoFijo &w) -> QWidget * { return w.TXTWML(3); }},
        // A voucher without its code would make the whole rendering fail to be written.
        {"sin código de comprobante", [](FRMFondoFijo &w) { w.COMWCodigo()->setListIndex(-1); },
         Respuesta::Aceptar, "Falta el Código del Comprobante.",
         [](const FRMFondoFijo &w) -> QWidget * { return w.COMWCodigo(); }},
        {"sin fecha de emisión", [](FRMFondoFijo &w) { w.TXTWFecEmision()->setValor({}); },
         Respuesta::Aceptar, "Falta la Fecha de Emisión.",
         [](const FRMFondoFijo &w) -> QWidget * { return w.TXTWFecEmision(); }},
    };
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        ASSERT_NO_FATAL_FAILURE(factura(v, 121));
        c.cambio(v);
        dialogos.olvido();
        dialogos.sinRespuestas();
        if (c.respuesta != Respuesta::Aceptar)
            dialogos.respondo(c.respuesta);
        v.AceptarRenglon();
        if (*c.mensaje != '\0')
            EXPECT_TRUE(dialogos.textos().contains(QString::fromUtf8(c.mensaje)))
                << dialogos.textos().join(u'|').toStdString();
        EXPECT_TRUE(v.Renglones().Vacia());
        EXPECT_EQ(v.TABDatos()->currentIndex(), 2);
        EXPECT_TRUE(v.CMDWAcepta()->isEnabled());
        EXPECT_TRUE(QTest::qWaitFor([&] { return c.foco(v)->hasFocus(); }))
            << "focus on " << c.foco(v)->objectName().toStdString();
        v.CancelarRenglon();
    }

    // The same difference accepted by the user stays as typed.
    ASSERT_NO_FATAL_FAILURE(factura(v, 121));
    v.TXTWML(3)->setValor(21.01);
    dialogos.respondo(Respuesta::Si);
    v.AceptarRenglon();
    ASSERT_EQ(v.Renglones().Cantidad(), 2);
    EXPECT_EQ(v.Renglones()[0][kIvaML], QStringLiteral("21.01"));
    EXPECT_EQ(v.Renglones()[1][kImporteML], QStringLiteral("21.01"));

    // The same invoice again in this rendering.
    ASSERT_NO_FATAL_FAILURE(factura(v, 121));
    dialogos.olvido();
    v.AceptarRenglon();
    EXPECT_TRUE(dialogos.textos().contains(QStringLiteral("Comprobante Duplicado.")));
    EXPECT_EQ(v.Renglones().Cantidad(), 2);
}

TEST_P(VentanaFF, RenumerarMueveLaRendicionYSusComprobantes)
{
    FRMFondoFijo v;
    ASSERT_NO_FATAL_FAILURE(guardada(v));
    ASSERT_EQ(cuantas("CTAPROCOMP"), 1);

    v.Procesar(QStringLiteral("7"));
    ASSERT_EQ(v.Modo(), QStringLiteral("7"));
    EXPECT_EQ(v.LBLInforma()->text(), QStringLiteral("RENUMERAR"));
    EXPECT_TRUE(v.PanelClave()->isEnabled());
    EXPECT_FALSE(v.PanelCabeza()->isEnabled());
    dialogos.olvido();
    v.Continuar();
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("No se ha modificado")});
    EXPECT_EQ(v.Modo(), QStringLiteral("7"));

    // A new date and number: the header and its lines move, and the voucher's accounting date
    // with them.
    const QDate otro(2026, 3, 20);
    v.TXTFecha()->setValor(otro);
    v.TXTNumero()->setText(QStringLiteral("13"));
    v.Continuar();
    EXPECT_EQ(v.TABDatos()->currentIndex(), 0);
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE FECHA = ? AND "
                                   "NUMERO = '00000013'"),
                    {otro}),
              3);
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSC")), 1);
    EXPECT_EQ(campo(QStringLiteral("SELECT FECCONTAB FROM CTAPROCOMP")).toDate(), otro);
    EXPECT_EQ(campo(QStringLiteral("SELECT FECCONTAB FROM CTAPRO")).toDate(), otro);
    EXPECT_EQ(numeros(*v.Tabla(), "NUMERO"), QStringList{QStringLiteral("00000013")});
}

TEST_P(VentanaFF, LaRendicionAceptadaSeImprimeCuandoSuCodigoLoPide)
{
    // The rendering code asks for a print (position 21).
    inserto(QStringLiteral("UPDATE TABLAS SET FUNCION = ? WHERE CLAVE = 'SI121RF'"),
            {QString(QStringLiteral("Rendicion").leftJustified(15, QLatin1Char(' ')) +
                     QStringLiteral("OP 0 1"))
                 .leftJustified(100, QLatin1Char(' '))});
    impresoraEnArchivo();
    int salidas = 0;
    alMostrarse<FRMSalida>([&](FRMSalida *s) {
        ++salidas;
        s->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
    });
    FRMFondoFijo v;
    ASSERT_NO_FATAL_FAILURE(nueva(v));
    ASSERT_NO_FATAL_FAILURE(factura(v, 121));
    v.AceptarRenglon();
    v.CancelarRenglon();
    dialogos.olvido();
    dialogos.respondo(Respuesta::Si); // "Impresión correcta ?"
    v.Aceptar();
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Impresión correcta ?")});
    EXPECT_EQ(salidas, 1);
    const QStringList impreso = recibido();
    ASSERT_GE(impreso.size(), 10);
    EXPECT_TRUE(impreso.at(1).endsWith(QLatin1String("RENDICION DE FONDO FIJO")));
    EXPECT_TRUE(impreso.at(3).startsWith(QStringLiteral("CUENTA: K") + QString(12, u' ') +
                                         QStringLiteral("Caja chica")))
        << impreso.at(3).toStdString();
    EXPECT_TRUE(impreso.at(3).endsWith(QLatin1String("COMPR.: RF 0001-00000012")));
    EXPECT_TRUE(impreso.at(9).startsWith(QLatin1String("G "))) << impreso.at(9).toStdString();
    EXPECT_TRUE(impreso.at(9).contains(QLatin1String("0000010"))) << "the supplier voucher";

    // A modification prints again only after Yes.
    v.Procesar(QStringLiteral("M"));
    dialogos.olvido();
    dialogos.respondo(Respuesta::No);
    v.Aceptar();
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Desea Imprimir el Cambio?")});
    EXPECT_EQ(salidas, 1);
}

TEST_P(VentanaFF, UnaFechaFueraDelPeriodoDeFondosNoDejaContinuar)
{
    FRMFondoFijo v;
    v.Procesar(QStringLiteral("N"));
    ASSERT_EQ(v.Modo(), QStringLiteral("N"));
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    v.TXTFecha()->setValor(QDate(2025, 12, 31));
    dialogos.olvido();
    QCoreApplication::sendEvent(v.TXTFecha(), &sale);
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Fecha Fuera de Rango.")});
    EXPECT_FALSE(v.CMDContinuar()->isEnabled());
    v.TXTFecha()->setValor(kDia);
    QCoreApplication::sendEvent(v.TXTFecha(), &sale);
    EXPECT_TRUE(v.CMDContinuar()->isEnabled());
}

TEST_P(VentanaFF, UnProveedorOcasionalLlevaElNombreTipeado)
{
    inserto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,IMPUESTO) VALUES "
                           "('9900001','Ocasionales','RI')"),
            {});
    FRMFondoFijo v;
    ASSERT_NO_FATAL_FAILURE(nueva(v));
    ASSERT_NO_FATAL_FAILURE(factura(v, 121));
    v.TXTWProveedor()->setText(QStringLiteral("9900001"));
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(v.TXTWProveedor(), &sale);
    auto *nombre = v.findChild<QLineEdit *>(QStringLiteral("TXTWRazSocial"));
    auto *cuit = v.findChild<QLineEdit *>(QStringLiteral("TXTWCUIT"));
    ASSERT_TRUE(nombre != nullptr && cuit != nullptr);
    EXPECT_FALSE(nombre->isHidden()) << "the occasional supplier's name is typed";
    EXPECT_TRUE(v.LBLWRazSocial()->isHidden());
    // A tax id whose check digit is wrong is told, and kept out of the label when refused.
    cuit->setText(QStringLiteral("30-71234567-0"));
    dialogos.olvido();
    dialogos.respondo(Respuesta::Cancelar);
    QCoreApplication::sendEvent(cuit, &sale);
    EXPECT_FALSE(dialogos.mostrados().isEmpty());
    cuit->clear();
    nombre->setText(QStringLiteral("Kiosco Ramírez"));
    // Its authorisation code is typed too: an occasional supplier keeps none.
    v.TXTWCAI()->setText(QStringLiteral("71234567890123"));
    v.TXTWFVtoCAI()->setValor(QDate(2026, 12, 31));
    dialogos.olvido();
    v.AceptarRenglon();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    ASSERT_EQ(v.Renglones().Cantidad(), 2);
    EXPECT_EQ(v.Renglones()[0][kProveedor], QStringLiteral("9900001"));
    EXPECT_EQ(v.Renglones()[0][kRazonSocial], QStringLiteral("Kiosco Ramírez"));
}

TEST_P(VentanaFF, UnCodigoDeComprobanteQueYaNoEstaNoSeCambiaPorOtro)
{
    {
        FRMFondoFijo v;
        ASSERT_NO_FATAL_FAILURE(guardada(v));
        ASSERT_EQ(cuantas("CTAPROCOMP"), 1);
    }
    // The invoice code leaves the lists; another stays.
    inserto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI121FA'"), {});
    tabla(QStringLiteral("SI121FB"),
          QString(QStringLiteral("Factura B").leftJustified(15, QLatin1Char(' ')) +
                  QStringLiteral("FF"))
              .leftJustified(100, QLatin1Char(' ')));
    FRMFondoFijo v;
    v.Procesar(QStringLiteral("M"));
    ASSERT_EQ(v.Renglones().Cantidad(), 2);
    v.TablaI()->Vista()->selectRow(0);
    dialogos.olvido();
    v.ProcesarRenglon(QStringLiteral("M"));
    EXPECT_TRUE(dialogos.textos().contains(QStringLiteral("Código de comprobante inválido (FA)")))
        << dialogos.textos().join(u'|').toStdString();
    EXPECT_TRUE(v.COMWCodigo()->Valor().isEmpty());
    dialogos.olvido();
    v.AceptarRenglon();
    EXPECT_TRUE(dialogos.textos().contains(QStringLiteral("Falta el Código del Comprobante.")));
    EXPECT_EQ(v.Renglones()[0][kCodigo], QStringLiteral("FA"));
}

TEST_P(VentanaFF, UnBancoPagaConUnValorNumeradoPorSuCodigo)
{
    cuenta(QStringLiteral("BCO"), QStringLiteral("B"), QStringLiteral("Banco Nación"));
    // The cheque value code: its numbering type at 46-47 and counter 1 at 49.
    tabla(QStringLiteral("SI341CH"),
          QStringLiteral("Cheque").leftJustified(45, QLatin1Char(' ')) + QStringLiteral("CH 1"));
    tabla(QStringLiteral("SI091CH0001"), QStringLiteral("00000041"));
    FRMFondoFijo v;
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    ASSERT_NO_FATAL_FAILURE(nueva(v));
    v.TXTCta()->setText(QStringLiteral("BCO"));
    ASSERT_TRUE(v.DejoCuentaCabeza());
    EXPECT_TRUE(v.FRMValor()->isEnabled());

    // Each part of the value is asked for in turn.
    dialogos.olvido();
    v.Aceptar();
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Falta ingresar el codigo de valor.")});
    v.TXTCodComp()->setText(QStringLiteral("CH"));
    v.TXTSucComp()->setText(QStringLiteral("0001"));
    // The counter proposes its next number, taken only when the field is left with it.
    QTest::mouseDClick(v.TXTNroComp(), Qt::LeftButton);
    EXPECT_EQ(v.TXTNroComp()->text(), QStringLiteral("00000042"));
    EXPECT_EQ(campo(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE = 'SI091CH0001'"))
                  .toString()
                  .left(8),
              QStringLiteral("00000041"));
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(v.TXTNroComp(), &sale);
    EXPECT_EQ(campo(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE = 'SI091CH0001'"))
                  .toString()
                  .left(8),
              QStringLiteral("00000042"));
    dialogos.olvido();
    v.Aceptar();
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral(
                                     "Falta ingresar una fecha de vencimiento para el valor.")});
    EXPECT_EQ(v.TXTFVto()->Valor(), kDia) << "the due date proposed is the rendering's";
    v.Aceptar();
    EXPECT_EQ(v.TABDatos()->currentIndex(), 0);
    EXPECT_EQ(campo(QStringLiteral("SELECT CODCOMP FROM MOVFDOSI WHERE CUENTA = 'BCO'"))
                      .toString()
                      .trimmed() +
                  campo(QStringLiteral("SELECT NROCOMP FROM MOVFDOSI WHERE CUENTA = 'BCO'"))
                      .toString()
                      .trimmed(),
              QStringLiteral("CH00000042"));
    EXPECT_EQ(campo(QStringLiteral("SELECT FVTO FROM MOVFDOSI WHERE CUENTA = 'BCO'")).toDate(),
              kDia);
}

TEST_P(VentanaFF, DosPuestosEnUnaRendicionNuncaPisanElCambioDelOtro)
{
    {
        FRMFondoFijo v;
        ASSERT_NO_FATAL_FAILURE(guardada(v));
    }
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    const auto texto = [](int puesto) { return QStringLiteral("Puesto %1").arg(puesto); };
    DosPuestos::Pruebo(
        {"la rendición",
         [&] {
             auto v = std::make_shared<FRMFondoFijo>();
             v->Procesar(QStringLiteral("M"));
             EXPECT_EQ(v->Modo(), QStringLiteral("M"));
             return DosPuestos::Edicion{
                 [v, texto](int puesto) { v->TXTTexto()->setText(texto(puesto)); },
                 [v] {
                     v->Aceptar();
                     return v->Modo().isEmpty();
                 }};
         },
         [&](int puesto) {
             return filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSC WHERE TEXTO = ?"),
                          {texto(puesto)}) == 1;
         }},
        otro, dialogos);
    // Whichever won, the rendering stands whole: its lines and its voucher once.
    EXPECT_EQ(cuantas("MOVFDOSI"), 3);
    EXPECT_EQ(cuantas("CTAPROCOMP"), 1);
}

// A new rendering left with "&Cancelar" after "&Continuar" stays as its provisional header,
// listed as any rendering and open to be modified later; the line it held is not stored.
TEST_P(VentanaFF, UnaRendicionNuevaDejadaConCancelarQuedaProvisoriaEnLaLista)
{
    FRMFondoFijo v;
    ASSERT_NO_FATAL_FAILURE(nueva(v));
    ASSERT_NO_FATAL_FAILURE(factura(v, 121));
    v.AceptarRenglon();
    v.CancelarRenglon();
    ASSERT_EQ(v.Renglones().Cantidad(), 2);
    v.CancelarRendicion();
    EXPECT_EQ(v.TABDatos()->currentIndex(), 0);
    EXPECT_TRUE(v.Modo().isEmpty());
    EXPECT_EQ(numeros(*v.Tabla(), "NUMERO"), QStringList{QStringLiteral("00000012")});
    EXPECT_EQ(campo(QStringLiteral("SELECT TEXTO FROM MOVFDOSC")).toString().trimmed(),
              QStringLiteral("MOVIMIENTO EN PROCESO DE ALTA"));
    for (const char *t : {"MOVFDOSI", "CTAPROCOMP", "CTAPRO", "CTAPROTASAS"})
        EXPECT_EQ(cuantas(t), 0) << t;
    v.Procesar(QStringLiteral("M"));
    ASSERT_EQ(v.Modo(), QStringLiteral("M"));
    EXPECT_EQ(v.Renglones().Cantidad(), 0);
    EXPECT_EQ(v.TXTTexto()->text(), QStringLiteral("MOVIMIENTO EN PROCESO DE ALTA"));
}

// A rendering inside the funds period but outside the suppliers' is modified with its vouchers
// locked: the user is told, the line paying a voucher is neither modified nor deleted, a line
// without one is, and a new line cannot carry a voucher.
TEST_P(VentanaFF, FueraDelPeriodoDeProveedoresSeModificaConLosComprobantesCerrados)
{
    FRMFondoFijo v;
    ASSERT_NO_FATAL_FAILURE(guardada(v));
    DatosGenerales.PeriodoProveedores.IngresoDesde = QDate(2026, 4, 1);
    dialogos.olvido();
    v.Procesar(QStringLiteral("M"));
    ASSERT_EQ(v.Modo(), QStringLiteral("M"));
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("Fecha Fuera de Rango para Proveedores.\nNo podrá "
                                         "incorporar, modificar o eliminar información de IVA "
                                         "Proveedores.")});
    ASSERT_EQ(v.Renglones().Cantidad(), 2);
    const QString cerrado = QStringLiteral("Fecha fuera de Rango de Proveedores.\nNo podrá "
                                           "incorporar, modificar o eliminar información de IVA "
                                           "Proveedores.");
    for (const char *modo : {"M", "E"}) {
        SCOPED_TRACE(modo);
        v.TablaI()->Vista()->selectRow(0);
        dialogos.olvido();
        v.ProcesarRenglon(QLatin1String(modo));
        EXPECT_EQ(dialogos.textos(), QStringList{cerrado});
        EXPECT_EQ(v.TABDatos()->currentIndex(), 1);
        EXPECT_EQ(v.Renglones().Cantidad(), 2);
    }
    // The VAT's own line carries no supplier: it opens, with no voucher to tick.
    v.TablaI()->Vista()->selectRow(1);
    dialogos.olvido();
    v.ProcesarRenglon(QStringLiteral("M"));
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(v.TABDatos()->currentIndex(), 2);
    EXPECT_FALSE(v.CHKWGenera()->isEnabled());
    v.CancelarRenglon();
    v.ProcesarRenglon(QStringLiteral("N"));
    EXPECT_EQ(v.TABDatos()->currentIndex(), 2);
    EXPECT_FALSE(v.CHKWGenera()->isEnabled());
}

// The voucher's authorisation code, its expiry and the tax id by country, as one table: their
// captions, the code's length, which fields the country keeps at all, and the lines grid's tax
// id, authorisation and expiry columns. Outside Argentina the tax id field takes the name the
// country's settings give it; the grid's tax id column takes it with a country set.
TEST_P(VentanaFF, LosRotulosDelComprobanteSiguenAlPais)
{
    const QString pais = DatosGenerales.PAIS;
    const QString etiqueta = EtiquetaIdTributaria;
    const auto restauro = qScopeGuard([pais, etiqueta] {
        DatosGenerales.PAIS = pais;
        EtiquetaIdTributaria = etiqueta;
    });
    struct Caso
    {
        const char *pais, *etiqueta;
        const char *cai, *vencimiento, *cuit;                      // captions; empty: hidden
        const char *columnaCuit, *columnaCai, *columnaVencimiento; // of the lines grid
        int largo;                                                 // of the code; 0: not looked at
        bool control;
    };
    const Caso casos[] = {
        {"", "C.U.I.T.", "N&ro.CAI", "F.&Vto CAI", "C&UIT", "CUIT", "CAI", "Vto. CAI", 0, false},
        {"A", "C.U.I.T.", "N&ro.CAI", "F.&Vto CAI", "C&UIT", "CUIT", "CAI", "Vto. CAI", 0, false},
        {"P", "R.U.C.", "Timb&rado", "F.&Vto Tim.", "R.&U.C.", "R.U.C.", "Timbrado",
         "Vto. Timbrado", 9, false},
        {"B", "NIT", "Auto&riz.", "F.&Vto.", "NIT", "NIT", "Autorización", "Vto. CAI", 15, true},
        {"U", "R.U.T.", "", "", "R.U.T.", "R.U.T.", "CAI", "Vto. CAI", 0, false},
    };
    const auto rotulo = [](QWidget &v, const char *campo) -> QLabel * {
        QWidget *w = v.findChild<QWidget *>(QLatin1String(campo));
        if (w == nullptr)
            return nullptr;
        for (QLabel *r : v.findChildren<QLabel *>())
            if (r->buddy() == w)
                return r;
        return nullptr;
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.pais);
        DatosGenerales.PAIS = QLatin1String(c.pais);
        EtiquetaIdTributaria = QLatin1String(c.etiqueta);
        FRMFondoFijo v;
        const bool conCai = *c.cai != 0;
        for (const auto &[campo, texto] :
             {std::pair{"TXTWCAI", c.cai}, std::pair{"TXTWFVtoCAI", c.vencimiento},
              std::pair{"TXTWCUIT", c.cuit}}) {
            QLabel *r = rotulo(v, campo);
            ASSERT_NE(r, nullptr) << campo;
            EXPECT_EQ(!r->isHidden(), *texto != 0) << campo;
            if (*texto != 0)
                EXPECT_EQ(r->text(), QString::fromUtf8(texto)) << campo;
        }
        EXPECT_EQ(!v.TXTWCAI()->isHidden(), conCai);
        EXPECT_EQ(!v.findChild<QWidget *>(QStringLiteral("COMWFiscal"))->isHidden(), conCai);
        EXPECT_EQ(!v.findChild<QWidget *>(QStringLiteral("TXTNOrden"))->isHidden(), c.control);
        if (c.largo > 0)
            EXPECT_EQ(v.TXTWCAI()->maxLength(), c.largo);
        // The grid's tax id, authorisation and expiry columns.
        const QAbstractItemModel *lineas = v.TablaI()->Vista()->model();
        const auto titulo = [lineas](int columna) {
            return lineas->headerData(columna, Qt::Horizontal).toString();
        };
        EXPECT_EQ(titulo(10), QString::fromUtf8(c.columnaCuit));
        EXPECT_EQ(titulo(16), QString::fromUtf8(c.columnaCai));
        EXPECT_EQ(titulo(17), QString::fromUtf8(c.columnaVencimiento));
    }
}

TEST_P(VentanaFF, SinCondicionDeSaldoCeroSoloSeConsulta)
{
    inserto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI081ZC'"), {});
    inserto(QStringLiteral("INSERT INTO MOVFDOSC (FECHA,CODIGO,CASA,NUMERO,LETRA,TEXTO,ORIGMOV) "
                           "VALUES (?,'RF','0001','00000001','F','Guardada','FF')"),
            {kDia});
    // Other origins are not renderings.
    inserto(QStringLiteral("INSERT INTO MOVFDOSC (FECHA,CODIGO,CASA,NUMERO,LETRA,TEXTO,ORIGMOV) "
                           "VALUES (?,'MV','0001','00000002','X','Otro','MF')"),
            {kDia});
    dialogos.olvido();
    FRMFondoFijo v;
    EXPECT_TRUE(v.CondCompra().isEmpty());
    EXPECT_TRUE(dialogos.textos().contains(
        QStringLiteral("No se encontró una Condición de Compra que\ngenere Saldo Cero en Cuenta "
                       "Corriente.\nSólo se permitirá la consulta.")))
        << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(numeros(*v.Tabla(), "NUMERO"), QStringList{QStringLiteral("00000001")});
    for (const char *modo : {"N", "M", "E", "7"}) {
        v.Procesar(QString::fromLatin1(modo));
        EXPECT_TRUE(v.Modo().isEmpty()) << modo;
        EXPECT_EQ(v.TABDatos()->currentIndex(), 0) << modo;
    }
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSC")), 2);

    // The header tab chosen from the list consults the rendering, nothing open to typing.
    QTabBar *pestanias = v.TABDatos()->tabBar();
    QTest::mouseClick(pestanias, Qt::LeftButton, {}, pestanias->tabRect(1).center());
    EXPECT_EQ(v.TABDatos()->currentIndex(), 1);
    EXPECT_EQ(v.LBLInforma()->text(), QStringLiteral("CONSULTA"));
    EXPECT_EQ(v.TXTTexto()->text(), QStringLiteral("Guardada"));
    EXPECT_FALSE(v.PanelClave()->isEnabled());
    EXPECT_FALSE(v.PanelCabeza()->isEnabled());
    EXPECT_TRUE(v.TablaI()->isEnabled());
}

// The lines grid opens with the layout the user saved for it (hidden columns, widths, look),
// the list keeping its own; the amounts keep the company's format under any layout.
TEST_P(VentanaFF, LaGrillaDeRenglonesAbreConSuDisenoGuardado)
{
    const QString diseno = QStringLiteral("Fondo Fijo Renglon");
    const auto borro =
        qScopeGuard([&] { Registry::BorroClaveRegistro(ConfiguracionGrilla::Seccion(diseno)); });
    const QColor amarillo(0xFF, 0xFF, 0xC0);
    {
        FRMFondoFijo v;
        GrillaArreglo *g = v.TablaI();
        ColumnaGrilla razon = g->Columna(kRazonSocial);
        razon.Visible = false;
        g->setColumna(kRazonSocial, razon);
        ColumnaGrilla cuenta = g->Columna(kCuenta);
        cuenta.Width = 3210;
        g->setColumna(kCuenta, cuenta);
        GrillaConfigurable::Estilo estilo = g->EstiloActual();
        estilo.fondo = amarillo;
        g->AplicoEstilo(estilo);
        ConfiguracionGrilla::GraboConfiguracionGrilla(*g, diseno, false);
    }
    inserto(QStringLiteral("INSERT INTO MOVFDOSC (FECHA,CODIGO,CASA,NUMERO,LETRA,TEXTO,ORIGMOV) "
                           "VALUES (?,'RF','0001','00000001','F','Guardada','FF')"),
            {kDia});
    // A line and the counterpart that pays it, which is the last.
    for (const char *linea : {"'0001','G','D'", "'0002','CAJA','H'"})
        inserto(QStringLiteral("INSERT INTO MOVFDOSI (FECHA,CODIGO,CASA,NUMERO,LETRA,RNG,CUENTA,DH,"
                               "IMPLOCAL,IMPEXTR) VALUES (?,'RF','0001','00000001','F',") +
                    QString::fromLatin1(linea) + QStringLiteral(",1234.5,0)"),
                {kDia});
    FRMFondoFijo v;
    GrillaArreglo *g = v.TablaI();
    EXPECT_FALSE(g->Columna(kRazonSocial).Visible);
    EXPECT_TRUE(g->Vista()->isColumnHidden(kRazonSocial));
    EXPECT_EQ(g->Columna(kCuenta).Width, 3210);
    EXPECT_TRUE(g->Columna(kProveedor).Visible) << "only what the layout hides";
    EXPECT_EQ(g->Vista()->palette().color(QPalette::Base), amarillo);
    EXPECT_NE(v.Tabla()->Vista()->palette().color(QPalette::Base), amarillo);

    QTabBar *pestanias = v.TABDatos()->tabBar();
    QTest::mouseClick(pestanias, Qt::LeftButton, {}, pestanias->tabRect(1).center());
    ASSERT_EQ(g->CantidadFilas(), 1);
    EXPECT_EQ(celda(*g, 0, kCuenta), QStringLiteral("G"));
    EXPECT_EQ(celda(*g, 0, kImporteML), QStringLiteral("1.234,50"));
    EXPECT_EQ(celda(*g, 0, kImporteME), QStringLiteral("0,00"));
}

TMOX_MOTORES_DE_PRUEBA(VentanaFF);

} // namespace PruebaVentanaFondoFijo
