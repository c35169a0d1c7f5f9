// The import entry window on each engine: its fields loaded from the company and the stored
// rows, its checks in order before anything is written, the summarised mode with the frame it
// opens, a whole run through "&Aceptar" and a cancel asked while it runs.

#include "BrowseGrid.h"
#include "CancelacionDePrueba.h"
#include "ComboMultiColumna.h"
#include "ContabilidadDePrueba.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "EmpresaActual.h"
#include "EstacionDePrueba.h"
#include "FRMAsientoImp.h"
#include "FRMConsultaOrdenes.h"
#include "RegistroAsiento.h"
#include "RegistrosDeAsiento.h"
#include "TablasFilas.h"
#include "VentanasDePrueba.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// Opens the import entry window against a small company prepared in SetUp: one order with one
// item, its supplier and article, two states and two entry formats. The tests find the controls by
// name, fill them and either click or call Aceptar, then check the entry file, the stored rows of
// TABLAS and the dialogs shown. The window takes its initial values when it is built, so the
// global settings and stored rows have to be in place before that. Those globals are shared by the
// whole program, and TearDown puts them back.
class VentanaAsientoImportacion : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The copy is taken before the first change, because TearDown restores the settings from
        // it.
        m_datos.emplace(DatosGenerales);
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.Sucursal = QStringLiteral("0003");
        DatosGenerales.PeriodoFondos.AsientoDirecto = QStringLiteral("N");
        // The prefix takes two of the six characters of an entry number, which leaves four for the
        // number field.
        DatosGenerales.PeriodoImportaciones.Prefijo = QStringLiteral("IM");
        DatosGenerales.PeriodoImportaciones.AsientoDesde = QDate(2026, 3, 1);
        DatosGenerales.PeriodoImportaciones.AsientoHasta = QDate(2026, 3, 31);
        DirectorioEmpresaActual = base->carpeta();
        // The path lies in the test's own folder and nothing is created there yet, so the presence
        // of the file later shows whether a run wrote it.
        ruta = m_dir.filePath(QStringLiteral("ASIENTO.DAT"));
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,IMPUTACML) VALUES "
                               "('0000042','Exterior SA','2.1.01')"));
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPCOMPRA) VALUES "
                               "('A1','Uno','1.1.05')"));
        // The reception date falls inside the March period and the second rate is 100, so the
        // item's 12.5 becomes 1250.00 in the entry.
        ejecuto(QStringLiteral("INSERT INTO OICABEZA (ORDENIMP,SECUENCIA,HISTORICO,FECEMISION,"
                               "ESTADO,FECHAREC,PROVEEDOR,COTIZ1,COTIZ2) VALUES ('00000007','01',"
                               "'00','2026-03-10','01','2026-03-20','0000042',1,100)"));
        ejecuto(QStringLiteral("INSERT INTO OIITEMS (ORDENIMP,SECUENCIA,HISTORICO,ITEM,ARTICULO,"
                               "TOTAL,CALCULADO,INGRESADO) VALUES ('00000007','01','00','001',"
                               "'A1',12.5,12.5,12.5)"));
        // Each pair gives a position in the row's text and what goes there. These two states, 01
        // and 02, become the ends of the range the window proposes.
        filaTablas(QStringLiteral("SI65101"), funcionTablas({{1, "Abierta"}}));
        filaTablas(QStringLiteral("SI65102"), funcionTablas({{1, "Cerrada"}}));
        // The four digits after SI57 10 are the format and the line: 0100 is the header of format
        // 01, while 0101 and 0102 are its lines. In a run the line with D yields the article's
        // account and the line with H the supplier's.
        filaTablas(QStringLiteral("SI5710100"), funcionTablas({{1, "Importaciones"}}));
        filaTablas(QStringLiteral("SI5710101"), funcionTablas({{1, "*"}, {16, "D"}, {17, "1"}}));
        filaTablas(QStringLiteral("SI5710102"), funcionTablas({{1, "/"}, {16, "H"}, {17, "1"}}));
        // A second format with a header and no lines, which is enough to check the list.
        filaTablas(QStringLiteral("SI5710200"), funcionTablas({{1, "Gastos"}}));
    }
    void TearDown() override
    {
        // The copy is missing when SetUp returned early, and then there is nothing to restore.
        if (m_datos)
            DatosGenerales = *m_datos;
        DirectorioEmpresaActual.clear();
        EstacionDePrueba::TearDown();
    }
    // Gives null when no control of that type has the name, so a wrong name or type shows up when
    // the result is used. The default type suits checks that need no more than a widget, such as
    // the focus.
    template <class T = QWidget> static T *control(const QWidget &v, const char *nombre)
    {
        return v.findChild<T *>(QLatin1String(nombre));
    }
    // Frames are found by their title. ADD_FAILURE records the problem but does not stop the test,
    // so the caller still receives the null.
    static QGroupBox *marco(const QWidget &v, const char *titulo)
    {
        for (QGroupBox *g : v.findChildren<QGroupBox *>())
            if (g->title() == QString::fromUtf8(titulo))
                return g;
        ADD_FAILURE() << "no frame " << titulo;
        return nullptr;
    }
    // The window ready for a run: the format chosen, an entry number and the test's file.
    static void preparo(FRMAsientoImp &v, const QString &archivo)
    {
        control<ComboMultiColumna>(v, "COMFormatoAsiento")->setValor(QStringLiteral("01"));
        control<EditTexto>(v, "TXTNumeroAsiento")->setText(QStringLiteral("41"));
        control<EditTexto>(v, "TXTArchivo")->setText(archivo);
        control<QCheckBox>(v, "CHKRenumera")->setChecked(false);
    }
    // The records of the file, each as its entry, line, side, account and local amount.
    QStringList registros(int version) const
    {
        return RegistrosDeAsiento(ruta, version, [](const RutinasPemrin::LineaAsiento &l) {
            return QStringList{l.Asiento, QString::number(l.Renglon), l.DH, l.Cuenta.trimmed(),
                               QString::number(l.ImpLocal, 'f', 2)}
                .join(u' ');
        });
    }

    // The word struct is required: the global variable has the same name as its type and hides it.
    std::optional<struct DatosGenerales> m_datos;
    QString ruta;
};

TEST_P(VentanaAsientoImportacion, SusCamposSeCarganDeLaEmpresaYDeLasFilasGrabadas)
{
    const struct
    {
        const char *caso;
        std::optional<QString> archivo; // SI00141
        const char *version;            // SI00113, nullptr: no row
        QString archivoEsperado;
        const char *versionEsperada;
    } casos[] = {
        {"no rows", std::nullopt, nullptr, base->carpeta() + QStringLiteral("ACIMPO.DAT"), "6"},
        {"stored rows", QStringLiteral("/tmp/otro/ACIMPO.DAT"), "5",
         QStringLiteral("/tmp/otro/ACIMPO.DAT"), "5"},
        {"an unknown version", std::nullopt, "9", base->carpeta() + QStringLiteral("ACIMPO.DAT"),
         "6"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // All cases share one database, so the rows of the previous one are removed before the
        // window is built.
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE IN ('SI00141','SI00113')"));
        if (c.archivo)
            filaTablas(QStringLiteral("SI00141"), *c.archivo);
        if (c.version)
            filaTablas(QStringLiteral("SI00113"), QLatin1String(c.version));
        FRMAsientoImp v;
        EXPECT_EQ(v.windowTitle(), QStringLiteral("Asiento de Ordenes de Importación"));
        EXPECT_EQ(control<EditTexto>(v, "TXTArchivo")->text(), c.archivoEsperado);
        // A stored version is taken only if the window knows it: 5 is kept, while 9 falls back to
        // 6, as when there is no row.
        EXPECT_EQ(control<ComboMultiColumna>(v, "COMFormato")->Valor(),
                  QLatin1String(c.versionEsperada));
        const AsientoImportacion::Parametros p = v.Pedido();
        EXPECT_EQ(p.desdeFecha, QDate(2026, 3, 1)) << "the import entry period";
        EXPECT_EQ(p.hastaFecha, QDate(2026, 3, 31));
        EXPECT_EQ(p.fechaAsiento, QDate::currentDate());
        // The range runs from the first to the last state stored in SetUp.
        EXPECT_EQ(p.desdeEstado, QStringLiteral("01"));
        EXPECT_EQ(p.hastaEstado, QStringLiteral("02"));
        EXPECT_EQ(p.condicion, QStringLiteral("R"));
        EXPECT_EQ(p.prefijo, QStringLiteral("IM"));
        EXPECT_TRUE(p.formato.isEmpty()) << "no format chosen at first";
        // Only the formats' header rows are listed.
        auto *formatos = control<ComboMultiColumna>(v, "COMFormatoAsiento");
        // Four rows belong to formats, but only the two whose line number is 00 are headers.
        ASSERT_EQ(formatos->ListCount(), 2);
        EXPECT_EQ(formatos->Columna(0, 0), QStringLiteral("01"));
        EXPECT_EQ(formatos->Columna(1, 1), QStringLiteral("Gastos"));
        // Six characters less the two of IM leave four.
        EXPECT_EQ(control<EditTexto>(v, "TXTNumeroAsiento")->maxLength(), 4)
            << "six characters less the prefix";
        EXPECT_TRUE(p.renumera);
        EXPECT_FALSE(p.resumido);
        EXPECT_FALSE(marco(v, "Renglones")->isEnabled());
    }
}

TEST_P(VentanaAsientoImportacion, ElResumidoAbreSusRenglonesYApagaLaRenumeracion)
{
    FRMAsientoImp v;
    v.show();
    auto *resumido = control<QCheckBox>(v, "CHKResumido");
    auto *renumera = control<QCheckBox>(v, "CHKRenumera");
    // The second turn clicks the box off again and expects both effects to be reversed, so
    // renumbering comes back on.
    for (const bool encendido : {true, false}) {
        SCOPED_TRACE(encendido);
        resumido->click();
        EXPECT_EQ(resumido->isChecked(), encendido);
        EXPECT_EQ(marco(v, "Renglones")->isEnabled(), encendido);
        EXPECT_EQ(renumera->isChecked(), !encendido);
    }
}

// A right click on either order number opens the import order lookup, the field off meanwhile;
// the order chosen goes into the field without its sequence and version. A double click on the
// upper number copies the lower one.
TEST_P(VentanaAsientoImportacion, LosNumerosDeOrdenSeConsultanYSeCopian)
{
    FRMAsientoImp v;
    v.show();
    for (const char *nombre : {"TXTNumero0", "TXTNumero1"}) {
        SCOPED_TRACE(nombre);
        auto *campo = control<EditTexto>(v, nombre);
        campo->clear();
        bool apagado = false;
        // Prepared before the click that opens the lookup. It runs once that window shows, notes
        // whether the field is off at that moment and chooses the first row with Return.
        alMostrarse<FRMConsultaOrdenes>([&](FRMConsultaOrdenes *d) {
            apagado = !campo->isEnabled();
            d->Tabla()->VoyAFila(0);
            QTest::keyClick(d->Tabla()->Vista(), Qt::Key_Return);
        });
        QTest::mouseClick(campo, Qt::RightButton);
        // The choice may arrive after the click has returned, so the test waits for the text
        // before checking the rest.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !campo->text().isEmpty(); }));
        EXPECT_TRUE(apagado);
        EXPECT_TRUE(campo->isEnabled());
        EXPECT_EQ(campo->text(), QStringLiteral("00000007"));
    }
    // The lower field gets a different number, as both hold 00000007 after the loop and a copy
    // would not be noticed.
    control<EditTexto>(v, "TXTNumero0")->setText(QStringLiteral("42"));
    QTest::mouseDClick(control<EditTexto>(v, "TXTNumero1"), Qt::LeftButton);
    EXPECT_EQ(control<EditTexto>(v, "TXTNumero1")->text(), QStringLiteral("42"));
}

// Each check in its turn takes the focus to its field; nothing is written, nothing stored.
TEST_P(VentanaAsientoImportacion, LosControlesEnOrdenLlevanElFocoASuCampo)
{
    const struct
    {
        const char *caso;
        // The first three changes also spoil the field of a later check: wrong dates go with a
        // missing format, a missing format with a missing number, and a missing number with a
        // missing file. The focus on the earlier field proves the order of the checks.
        std::function<void(FRMAsientoImp &)> cambio;
        const char *foco;
        const char *mensaje;
    } casos[] = {
        {"dates the wrong way",
         [](FRMAsientoImp &v) {
             control<EditFecha>(v, "TXTHastaFecha")->setValor(QDate(2026, 2, 1));
             control<ComboMultiColumna>(v, "COMFormatoAsiento")->setListIndex(-1);
         },
         "TXTHastaFecha", "La Fecha Hasta es Menor a la Desde."},
        {"no format",
         [](FRMAsientoImp &v) {
             control<ComboMultiColumna>(v, "COMFormatoAsiento")->setListIndex(-1);
             control<EditTexto>(v, "TXTNumeroAsiento")->clear();
         },
         "COMFormatoAsiento", nullptr},
        {"no number without renumbering",
         [](FRMAsientoImp &v) {
             control<EditTexto>(v, "TXTNumeroAsiento")->clear();
             control<EditTexto>(v, "TXTArchivo")->clear();
         },
         "TXTNumeroAsiento", nullptr},
        {"no file",
         [](FRMAsientoImp &v) {
             // A path made only of blanks counts as no path.
             control<EditTexto>(v, "TXTArchivo")->setText(QStringLiteral("  "));
         },
         "TXTArchivo", nullptr},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        FRMAsientoImp v;
        v.show();
        // Everything is made valid first and the change comes after, so what stops the run is the
        // case's own fault.
        preparo(v, ruta);
        c.cambio(v);
        dialogos.olvido();
        v.Aceptar();
        // The focus may move only once events are processed, so it is waited for rather than read
        // at once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return control(v, c.foco)->hasFocus(); }));
        if (c.mensaje) {
            ASSERT_EQ(dialogos.mostrados().size(), 1);
            EXPECT_EQ(dialogos.mostrados()[0].texto, QString::fromUtf8(c.mensaje));
            EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Control de Fechas"));
        } else {
            EXPECT_TRUE(dialogos.mostrados().isEmpty());
        }
        EXPECT_FALSE(QFile::exists(ruta));
        // The path is stored only by a run that gets past the checks; this text is what the helper
        // gives for a row that is absent.
        EXPECT_EQ(funcionTablas(QStringLiteral("SI00141")), QStringLiteral("<no existe>"));
        EXPECT_TRUE(control<QPushButton>(v, "CMDAceptar")->isEnabled());
    }
}

// "&Aceptar": the path stored, the prefix as the number of an entry to be renumbered, the file
// written in the version chosen and the period stored; the window ready for another run.
TEST_P(VentanaAsientoImportacion, UnaCorridaEscribeElArchivoYGuardaRutaYPeriodo)
{
    FRMAsientoImp v;
    v.show();
    preparo(v, ruta);
    // With renumbering on, an empty number is accepted and the prefix takes its place, while the
    // same empty field stops the run when renumbering is off.
    control<EditTexto>(v, "TXTNumeroAsiento")->clear();
    control<QCheckBox>(v, "CHKRenumera")->setChecked(true);
    control<ComboMultiColumna>(v, "COMFormato")->setValor(QStringLiteral("5"));
    // Differs from the company's first of March, so the stored period can be told to come from the
    // window's fields.
    control<EditFecha>(v, "TXTDesdeFecha")->setValor(QDate(2026, 3, 5));
    v.Aceptar();
    EXPECT_EQ(control<EditTexto>(v, "TXTNumeroAsiento")->text(), QStringLiteral("IM"));
    // The number field holds IM, filled with zeros to four characters and placed after the prefix:
    // IM00IM. Both sides carry 12.5 x 100 = 1250.00, so the entry balances.
    EXPECT_EQ(registros(5),
              (QStringList{"IM00IM 1 D 1.1.05 1250.00", "IM00IM 2 H 2.1.01 1250.00"}));
    EXPECT_EQ(funcionTablas(QStringLiteral("SI00141")).trimmed(), ruta);
    // Two dates of eight digits from position 18, counted from 0: 20260305 and 20260331.
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00154")).mid(18, 16),
              QStringLiteral("2026030520260331"));
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00113")).left(1),
              QStringLiteral("5"));
    EXPECT_TRUE(control<QPushButton>(v, "CMDAceptar")->isEnabled());
}

// "&Cancelar" during the run asks the run's question; Yes leaves no file and no period, No
// goes on to the end.
TEST_P(VentanaAsientoImportacion, CancelarDuranteLaCorridaPreguntaYSoloSiLaDetiene)
{
    FRMAsientoImp v;
    v.show();
    preparo(v, ruta);
    // Yes has to come first: it must leave no file and no period, which could not be seen after
    // the run answered with No has written both.
    for (const auto respuesta : {Dialogos::Respuesta::Si, Dialogos::Respuesta::No}) {
        SCOPED_TRACE(respuesta == Dialogos::Respuesta::Si ? "Yes" : "No");
        dialogos.olvido();
        {
            // Lives only in this block, so it is gone before the results are checked. It needs
            // both buttons, since it presses the second when the run begins.
            const CancelacionAlEmpezar usuario(*control<QPushButton>(v, "CMDAceptar"),
                                               *control<QPushButton>(v, "CMDCancelar"));
            dialogos.respondo(respuesta);
            v.Aceptar();
        }
        ASSERT_FALSE(dialogos.mostrados().isEmpty());
        const auto &pregunta = dialogos.mostrados()[0];
        EXPECT_EQ(pregunta.texto, QStringLiteral("Está seguro que desea cancelar el proceso ?"));
        EXPECT_EQ(pregunta.titulo, v.windowTitle());
        // No is the default, so an accidental Return lets the run go on.
        EXPECT_EQ(pregunta.porDefecto, Dialogos::Respuesta::No);
        const bool sigue = respuesta == Dialogos::Respuesta::No;
        EXPECT_EQ(QFile::exists(ruta), sigue);
        EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00154")).isEmpty(), !sigue);
        EXPECT_TRUE(v.isVisible());
        EXPECT_TRUE(control<QPushButton>(v, "CMDAceptar")->isEnabled());
    }
}

using VentanaAsientoImportacionContable = EnContabilidad<VentanaAsientoImportacion>;

// A double click on the number proposes the one after the last entry of the prefix up to the
// entry date, as much of its right as the field takes after the prefix.
TEST_P(VentanaAsientoImportacionContable, ElDobleClicProponeElNumeroSiguiente)
{
    DatosGenerales.PeriodoFondos.Prefijo = QStringLiteral("IM");
    // Only IM0007 qualifies: IM0031 is dated after the entry date of 31 March, and CA0090 has
    // another prefix.
    for (const auto &[fecha, asiento] :
         {std::pair{"2026-03-10", "IM0007"}, {"2026-04-02", "IM0031"}, {"2026-03-12", "CA0090"}})
        m_contabilidad->Ejecuto(
            QStringLiteral("INSERT INTO ASIENTOC (FECHA,ASIENTO) VALUES (?,?)"),
            {QDate::fromString(QLatin1String(fecha), Qt::ISODate), QLatin1String(asiento)});
    FRMAsientoImp v;
    v.show();
    control<EditFecha>(v, "TXTFechaAsiento")->setValor(QDate(2026, 3, 31));
    auto *numero = control<EditTexto>(v, "TXTNumeroAsiento");
    QTest::mouseDClick(numero, Qt::LeftButton);
    // The last number, 0007, plus one, with the prefix left out because the field holds only the
    // four characters after it.
    EXPECT_EQ(numero->text(), QStringLiteral("0008"));
}

TMOX_MOTORES_DE_PRUEBA(VentanaAsientoImportacion);
// The accounting variant is a suite of its own and needs its own instantiation; the one above does
// not run its test.
TMOX_MOTORES_DE_PRUEBA(VentanaAsientoImportacionContable);

} // namespace
