// The funds closings window, offscreen on each engine: the checks of "&Aceptar" as one table,
// a barred option, the layout of each option, the defaults of the purge fields, an export run
// through with its closing message and counters, and one interrupted from "&Cancelar".

#include "CancelacionDePrueba.h"
#include "EditFecha.h"
#include "EmpresaActual.h"
#include "FRMCierres.h"
#include "ListaOpciones.h"
#include "PruebaCierres.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Writes the settings rows before any window is built, since the window reads them when it opens,
// and one movement of two balanced lines. The counters of 1 and 2 in the export test come from
// that movement.
class VentanaCierres : public PruebaCierres
{
protected:
    void SetUp() override
    {
        PruebaCierres::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The window reads the settings again as it opens: common accounting, no last entry.
        filaTablas(QStringLiteral("SI00152"),
                   funcionCon({{1, QStringLiteral("MF")}, {35, QStringLiteral("C")}}));
        // funcionCon places each text at a position counted from 1. The code at 11, casa and
        // number at 16 and the account at 31 are the ones the purge fields show when the window
        // opens.
        filaTablas(QStringLiteral("SI00130"), funcionCon({{1, QStringLiteral("20251231")},
                                                          {11, QStringLiteral("OP")},
                                                          {16, QStringLiteral("0009-00000099")},
                                                          {31, QStringLiteral("CONTRA")}}));
        cabeza(kDiaRenglones, QStringLiteral("OP"), QStringLiteral("00000001"));
        renglon(kDiaRenglones, QStringLiteral("OP"), QStringLiteral("00000001"),
                QStringLiteral("0001"), QStringLiteral("CAJA"), 10);
        renglon(kDiaRenglones, QStringLiteral("OP"), QStringLiteral("00000001"),
                QStringLiteral("0002"), QStringLiteral("CONTRA"), -10);
    }
    void TearDown() override { PruebaCierres::TearDown(); }
    // Finds a control by object name and class, so renaming a control or changing its class breaks
    // these tests although the window still compiles.
    template <class T> static T *control(FRMCierres &v, const char *nombre)
    {
        auto *c = v.findChild<T *>(QLatin1String(nombre));
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }
    static void texto(FRMCierres &v, const char *nombre, const char *valor)
    {
        control<QLineEdit>(v, nombre)->setText(QString::fromUtf8(valor));
    }
    // Options are numbered from 1 and the list from 0: option 3 is index 2. The layout is then
    // called directly, so that it is in place before a test fills in fields.
    static void opcion(FRMCierres &v, int numero)
    {
        control<ListaOpciones>(v, "OPTListado")->setListIndex(numero - 1);
        v.DisposicionOpcion();
    }
    // Reads a counter as the user sees it, from the label named "LBL" and the counter's name:
    // "Movtos" is in "LBLMovtos".
    static QString valor(FRMCierres &v, const char *contador)
    {
        return control<QLabel>(v, (std::string("LBL") + contador).c_str())->text();
    }
};

// Each check's message, in the run's title, and nothing run: no question after it.
TEST_P(VentanaCierres, LosControlesDeAceptar)
{
    // A case makes one thing wrong and leaves the rest so that the earlier checks pass. The order
    // of the checks in Aceptar therefore matters: moving one forward can change the message a case
    // gets.
    const struct Caso
    {
        const char *nombre;
        int opcion;
        // Runs on a window already open. The case without accounting system needs this: it changes
        // the global setting, which an opening window would read again from the table.
        std::function<void(FRMCierres &)> preparo;
        const char *mensaje;
        const char *titulo;
    } casos[] = {
        {"desde mayor", 2,
         [](FRMCierres &v) {
             control<EditFecha>(v, "TXTFechaD")->setValor(QDate(2026, 3, 2));
             control<EditFecha>(v, "TXTFechaH")->setValor(QDate(2026, 3, 1));
         },
         "Fecha Desde Mayor a Hasta", "Generar Asiento Contable"},
        {"sin sistema", 2,
         [](FRMCierres &) { DatosGenerales.PeriodoFondos.TipoContab = QStringLiteral("N"); },
         "Sistema de Contabilidad no indicado", "Generar Asiento Contable"},
        {"resumido sin número", 2,
         [](FRMCierres &v) {
             texto(v, "TXTCtaD", "MF0001");
             texto(v, "TXTCCCont", "05");
         },
         "Datos del Asiento Incompletos", "Generar Asiento Contable"},
        {"código 05 a vacío", 2,
         [](FRMCierres &v) {
             // Index 1 is the detailed entry, which does not ask for the data that the summary
             // case before it lacks, so the run gets as far as the code range.
             control<ListaOpciones>(v, "OPTNivel")->setListIndex(1);
             texto(v, "TXTCtaD", "MF0001");
             // An empty code in the "to" field counts here as the lowest value, so "05" is
             // greater.
             texto(v, "TXTCodigoD", "05");
         },
         "Código Desde Mayor al Hasta", "Generar Asiento Contable"},
        {"sin archivo", 3, [](FRMCierres &) {}, "Falta Nombre de Archivo", "Importar Movimientos"},
        // With no last accounting entry only a total purge runs.
        {"depura con fecha", 1,
         [](FRMCierres &v) { control<EditFecha>(v, "TXTFechaH")->setValor(QDate(2026, 3, 31)); },
         "Fecha Depuración Mayor a Ultimo Asiento", "Depurar Movimientos"},
        {"depura sin código", 1, [](FRMCierres &v) { texto(v, "TXTDepuCod", ""); },
         "Debe ingresar el Código de movimiento.", "Depurar Movimientos"},
        {"depura sin número", 1, [](FRMCierres &v) { texto(v, "TXTDepuNro", ""); },
         "Debe ingresar Casa y Número para el movimiento único.", "Depurar Movimientos"},
        {"depura cuenta de caja", 1, [](FRMCierres &v) { texto(v, "TXTDepuCta", "CAJA"); },
         "La Cuenta No es de Contrapartida.", "Cierres"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        dialogos.olvido();
        // A new window for each case: no field is carried over from the one before, and the
        // settings are read again, which undoes the "N" set by one of them.
        FRMCierres v;
        opcion(v, c.opcion);
        c.preparo(v);
        v.Aceptar();
        // Exactly one message: had the check let the run through, the confirmation would have been
        // asked.
        ASSERT_EQ(dialogos.mostrados().size(), 1) << dialogos.textos().join(u'|').toStdString();
        EXPECT_EQ(dialogos.mostrados()[0].texto, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(dialogos.mostrados()[0].titulo, QString::fromUtf8(c.titulo));
    }
}

// From equal to to passes the checks: the confirmation is asked, No by default, and No runs
// nothing. A user barred from option 2 is told so and nothing else happens.
TEST_P(VentanaCierres, LaConfirmacionYUnaOpcionBarrada)
{
    {
        FRMCierres v;
        opcion(v, 4);
        control<EditFecha>(v, "TXTFechaD")->setValor(kDiaRenglones);
        control<EditFecha>(v, "TXTFechaH")->setValor(kDiaRenglones);
        texto(v, "TXTArchivo", "FDSTRA");
        // A single letter is aligned to the right of the two places, so "P" becomes " P". Fields
        // left empty become zeros, 0000 and 00000000, the lowest key there is.
        texto(v, "TXTCodD", "P");
        dialogos.respondo(Dialogos::Respuesta::No);
        v.Aceptar();
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Está Seguro?"));
        // With No as the default, an Enter pressed without reading starts nothing.
        EXPECT_EQ(dialogos.mostrados()[0].porDefecto, Dialogos::Respuesta::No);
        EXPECT_FALSE(QFile::exists(base->carpeta() + QStringLiteral("FDSTRA.DAT")));
        // The range as the export compares it.
        EXPECT_EQ(control<QLineEdit>(v, "TXTCodD")->text(), QStringLiteral(" P"));
        EXPECT_EQ(control<QLineEdit>(v, "TXTCasaD")->text(), QStringLiteral("0000"));
        EXPECT_EQ(control<QLineEdit>(v, "TXTNroD")->text(), QStringLiteral("00000000"));
    }
    // The row goes in before the second window is built. With this value the user is refused
    // option 2.
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI051ANA     CI','NS')"));
    dialogos.olvido();
    FRMCierres v;
    opcion(v, 2);
    v.Aceptar();
    ASSERT_GE(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Opción No habilitada para el usuario"));
    // The refusal is the second message and the last, so no confirmation comes after it.
    EXPECT_EQ(dialogos.mostrados().size(), 2) << dialogos.textos().join(u'|').toStdString();
}

// The frames each option takes, and the purge fields from the last purge.
TEST_P(VentanaCierres, LaDisposicionDeCadaOpcion)
{
    FRMCierres v;
    EXPECT_EQ(control<QLineEdit>(v, "TXTDepuCod")->text(), QStringLiteral("OP"));
    EXPECT_EQ(control<QLineEdit>(v, "TXTDepuCasa")->text(), QStringLiteral("0009"));
    EXPECT_EQ(control<QLineEdit>(v, "TXTDepuNro")->text(), QStringLiteral("00000099"));
    EXPECT_EQ(control<QLineEdit>(v, "TXTDepuCta")->text(), QStringLiteral("CONTRA"));
    EXPECT_EQ(control<QComboBox>(v, "COMFormato")->currentData().toInt(), 6);
    EXPECT_EQ(control<QComboBox>(v, "COMCondicion")->currentData().toString(), QStringLiteral("N"));
    // Finds a frame by the title the user reads. A title not found is reported by name, as the
    // null pointer returned would not tell which one it was.
    const auto marco = [&v](const char *titulo) {
        for (QGroupBox *g : v.findChildren<QGroupBox *>())
            if (g->title() == QString::fromUtf8(titulo))
                return g;
        ADD_FAILURE() << titulo;
        return static_cast<QGroupBox *>(nullptr);
    };
    const struct
    {
        int opcion;
        // Enabled and visible are separate for the purge frame: option 2 still shows it, but
        // disabled, while options 3 and 4 hide it to make room for the transfer frame.
        bool desde, asiento, transferencia, rango, depuracion, depuracionVisible;
    } casos[] = {{1, false, false, false, false, true, true},
                 {2, true, true, false, false, false, true},
                 {3, true, false, true, false, false, false},
                 {4, true, false, true, true, false, false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.opcion);
        opcion(v, c.opcion);
        EXPECT_EQ(control<EditFecha>(v, "TXTFechaD")->isEnabled(), c.desde);
        EXPECT_EQ(marco("Generación Asiento Contable")->isEnabled(), c.asiento);
        EXPECT_EQ(marco("Importación/Exportación")->isEnabled(), c.transferencia);
        // The window is never shown here, so isVisible() would be false for all its controls.
        // isVisibleTo(&v) tells whether the frame would be seen if the window were.
        EXPECT_EQ(marco("Importación/Exportación")->isVisibleTo(&v), c.transferencia);
        EXPECT_EQ(marco("Comprobante")->isEnabled(), c.rango);
        EXPECT_EQ(control<QPushButton>(v, "CMDExamImport")->isVisibleTo(&v), c.opcion == 3);
        EXPECT_EQ(marco("Depuración Movimientos")->isEnabled(), c.depuracion);
        EXPECT_EQ(marco("Depuración Movimientos")->isVisibleTo(&v), c.depuracionVisible);
    }
    // The loop ended on option 4, so option 2 is chosen again before its own fields are checked.
    opcion(v, 2);
    EXPECT_EQ(control<QLineEdit>(v, "TXTArchAsto")->text(),
              base->carpeta() + QStringLiteral("ACFDOS.DAT"));
    // The summary fields only for summary entries, the closing date only for detailed ones.
    control<ListaOpciones>(v, "OPTNivel")->setListIndex(1);
    // The layout for the type of entry is called directly, as opcion() does for the options. Index
    // 1 is the detailed entry.
    v.DisposicionTipo();
    EXPECT_FALSE(control<QLineEdit>(v, "TXTCCCont")->isEnabled());
    EXPECT_TRUE(v.findChild<QWidget *>(QStringLiteral("CHKFzaFecha"))->isEnabled());
}

// Empty dates export 1900-2099; the counters and the closing message. A cancel asked at the
// start and confirmed interrupts it, with no file left.
TEST_P(VentanaCierres, UnaExportacionTerminadaYUnaInterrumpida)
{
    FRMCierres v;
    opcion(v, 4);
    texto(v, "TXTArchivo", "FDSTRA");
    // The answer to the confirmation. The closing message asks nothing and needs none.
    dialogos.respondo(Dialogos::Respuesta::Si);
    v.Aceptar();
    EXPECT_EQ(dialogos.textos(),
              (QStringList{QStringLiteral("Está Seguro?"), QStringLiteral("Proceso Terminado")}));
    EXPECT_EQ(valor(v, "Agregados"), QStringLiteral("2"));
    EXPECT_EQ(valor(v, "Movtos"), QStringLiteral("1"));
    EXPECT_EQ(valor(v, "Estado"), QStringLiteral("Terminado"));
    // Two lines make two records of 440 bytes, 880 in all.
    EXPECT_EQ(QFile(base->carpeta() + QStringLiteral("FDSTRA.DAT")).size(), 2 * 440);

    // Without this the file of the finished export would still be there, and the check that the
    // interrupted one leaves none would fail.
    QFile::remove(base->carpeta() + QStringLiteral("FDSTRA.DAT"));
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Si);
    // The first Yes starts the run and the second confirms the interruption; a No to the second
    // question would not interrupt it.
    dialogos.respondo(Dialogos::Respuesta::Si);
    {
        // Lives only for this run: it is tied to both buttons and asks for the cancel once the run
        // has begun, as Aceptar does not return until the run is over.
        const CancelacionAlEmpezar usuario(*control<QPushButton>(v, "CMDAceptar"),
                                           *control<QPushButton>(v, "CMDCancelar"));
        v.Aceptar();
    }
    EXPECT_EQ(dialogos.textos(), (QStringList{QStringLiteral("Está Seguro?"),
                                              QStringLiteral("Desea Interrumpir el Proceso?"),
                                              QStringLiteral("Proceso Interrumpido")}));
    EXPECT_EQ(valor(v, "Estado"), QStringLiteral("Interrumpido"));
    EXPECT_FALSE(QFile::exists(base->carpeta() + QStringLiteral("FDSTRA.DAT")));
    // After an interruption the window must be ready for another run, with the button enabled and
    // no run marked as going on.
    EXPECT_TRUE(control<QPushButton>(v, "CMDAceptar")->isEnabled());
    EXPECT_FALSE(v.Corriendo());
}

TMOX_MOTORES_DE_PRUEBA(VentanaCierres);

} // namespace
