// The customer-side tax files window: what its type and jurisdiction open and propose, the
// checks of a run in their order, the branch picker of the IVA sales file, and runs that write
// their files and summary or, cancelled, neither.

#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EmpresaActual.h"
#include "EmpresaDePrueba.h"
#include "FRMSMSucursal.h"
#include "FRMSalida.h"
#include "FRMSoporteMagneticoClt.h"
#include "ListadoDePrueba.h"
#include "NumerosYParametros.h"
#include "RutinasBaseDatos.h"
#include "TablaDeCampos.h"
#include "TablasFilas.h"
#include "Ventanas.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Fixture that drives the real window and replaces the summary window by a dialog that notes the
// file names and closes itself. A test therefore sees a finished run as one more entry in
// resumenes, and a run that was stopped or cancelled as none.
class VentanaSoporteClientes : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // These are globals, so they are set to known values before any window is built. TU
        // becomes the jurisdiction that the window proposes wherever its list contains it.
        DatosGenerales.PAIS.clear();
        DatosGenerales.NMOD.clear();
        DatosGenerales.CodigoProvincia = QStringLiteral("TU");
        Ventanas::Registro(QStringLiteral("FRMSoporteMagneticoResumen"), [this](QWidget *padre) {
            QStringList nombres;
            for (int n = 1; n <= 6; ++n)
                nombres << RutinasGenerales::ParametrosTexto[std::size_t(n)].trimmed();
            nombres.removeAll(QString());
            resumenes << nombres.join(u',');
            auto *d = new QDialog(padre);
            // The timer fires once the dialog's own event loop runs and closes it. Without it a
            // modal summary would wait for a user for ever.
            QTimer::singleShot(0, d, &QDialog::accept);
            return d;
        });
    }
    // gtest calls this even when SetUp was skipped or failed. The registration and the global are
    // undone before the base fixture is taken down.
    void TearDown() override
    {
        Ventanas::Retiro(QStringLiteral("FRMSoporteMagneticoResumen"));
        DatosGenerales.CodigoProvincia.clear();
        EmpresaDePrueba::TearDown();
    }

    static ComboMultiColumna *combo(FRMSoporteMagneticoClt &v, const char *nombre)
    {
        return v.Campos().Control<ComboMultiColumna>(QLatin1String(nombre));
    }
    // The type goes first because it refills the jurisdiction list and proposes a value in it,
    // which would overwrite a choice made earlier. The change handlers are called explicitly after
    // each value set by code. A null jurisdiction keeps the one that the type proposed.
    static void elijo(FRMSoporteMagneticoClt &v, const char *tipo, const char *jurisdiccion)
    {
        combo(v, "COMTipo")->setValor(QLatin1String(tipo));
        v.CambioTipo();
        if (jurisdiccion) {
            combo(v, "COMProvincia")->setValor(QLatin1String(jurisdiccion));
            v.CambioJurisdiccion();
        }
    }
    // Column 0 of each row holds the code, and the list order is kept because the tests compare
    // it.
    static QStringList codigos(ComboMultiColumna *c)
    {
        QStringList l;
        for (int k = 0; k < c->ListCount(); ++k)
            l << c->Columna(k, 0);
        return l;
    }

    // Invoice `n` (up to 99) of 1000 of customer 0000012 on the 10th of November 2026 with a
    // perception of 30 at 1.5 % in the jurisdiction.
    void factura(const QString &n, const char *jurisdiccion)
    {
        // Two digits complete the twelve of both numbers: "1" gives internal number 000000000001
        // and voucher 000100000001. A third digit would make both too long.
        const QString numero = n.rightJustified(2, u'0');
        // The number is filled in before the date is joined on, so arg only sees the text that
        // holds its marks. FechaSQL writes the date as an SQL literal.
        ejecuto(QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE, NROINTERNO, CODIGO, LETRA, "
                               "NROREAL, NROREALCLI, FECEMISION, GRAVT1ML, TOTALML) VALUES "
                               "('0000012', '0000000000%1', 'FA', 'A', '0001000000%1', "
                               "'0000012', ")
                    .arg(numero) +
                RutinasBaseDatos::FechaSQL(QDate(2026, 11, 10)) + QStringLiteral(", 1000, 1240)"));
        ejecuto(QStringLiteral("INSERT INTO CTACLIPERCEP (CLIENTE, NROINTERNO, CODIGO, "
                               "JURISDICCION, SITUACION, ALICUOTA, IMPORTEML) VALUES ('0000012', "
                               "'0000000000%1', 'FA', '%2', '1', 1.5, 30)")
                    .arg(numero, QLatin1String(jurisdiccion)));
    }
    void empresaConFacturas()
    {
        // The positions are counted from 1: 15 blanks put the kind at 16, 8 more put the VAT book
        // mark at 26, and 33 more put the account sign at 60.
        filaTablas(QStringLiteral("SI121FA"), QString(15, u' ') + QStringLiteral("FC") +
                                                  QString(8, u' ') + QStringLiteral("S") +
                                                  QString(33, u' ') + QStringLiteral("+"));
        filaTablas(QStringLiteral("SI2610001"), QStringLiteral("Casa Central"));
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO, RAZONSOC, CUIT) VALUES "
                               "('0000012', 'Ferreteria Sur SA', '30-71234567-9')"));
        factura(QStringLiteral("1"), "BA");
        factura(QStringLiteral("2"), "BA");
    }
    static void periodo(FRMSoporteMagneticoClt &v)
    {
        v.Campos().setValor(QStringLiteral("TXTDesdeFecha"), QDate(2026, 11, 1));
        v.Campos().setValor(QStringLiteral("TXTHastaFecha"), QDate(2026, 11, 30));
    }
    // November's Buenos Aires perceptions into the folder.
    static void percepcionesBuenosAires(FRMSoporteMagneticoClt &v, const QString &carpeta)
    {
        periodo(v);
        elijo(v, "P", "BA");
        v.Campos().setValor(QStringLiteral("TXTPath"), carpeta);
    }

    QStringList resumenes; // the files of each summary shown
};

TEST_P(VentanaSoporteClientes, TypeAndJurisdictionGiveTheFramesRegimeFolderAndJurisdictions)
{
    // The folder kept from earlier runs, stored before the window is opened.
    RutinasGenerales::GraboParametro(QStringLiteral("00131"), QStringLiteral("/datos/soportes/"));
    // A null carpeta stands for the company's DGI folder, whose path is known only at run time and
    // so cannot be written in the table.
    struct Caso
    {
        const char *tipo, *jurisdiccion;
        bool regimen, marcoJurisdiccion, concepto;
        const char *codigo, *carpeta;
        int jurisdicciones;
        const char *elegida;
    };
    const QString dgi = DirectorioEmpresaActual + QStringLiteral("DGI/");
    // For type B the list has three entries and no TU, so its first, SF, is proposed. The last row
    // chooses P again after CH and expects TU back: choosing a type discards the jurisdiction
    // picked before.
    const Caso casos[] = {
        {"A", nullptr, false, false, false, "", nullptr, 8, "TU"},
        {"I", nullptr, true, false, false, "493", "/datos/soportes/", 8, "TU"},
        {"H", nullptr, true, false, false, "", "/datos/soportes/", 8, "TU"},
        {"S", nullptr, false, false, false, "", "/datos/soportes/", 8, "TU"},
        {"B", nullptr, false, true, false, "", "/datos/soportes/", 3, "SF"},
        {"B", "CF", false, true, false, "", "/datos/soportes/", 3, "CF"},
        {"P", "CF", true, true, false, "014", "/datos/soportes/", 8, "CF"},
        {"P", "CB", true, true, false, "001", "/datos/soportes/", 8, "CB"},
        {"P", "SF", true, true, false, "", "/datos/soportes/", 8, "SF"},
        {"P", "CH", false, true, true, "", "/datos/soportes/", 8, "CH"},
        {"P", nullptr, false, true, false, "", "/datos/soportes/", 8, "TU"},
    };
    FRMSoporteMagneticoClt v;
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Soportes Magnéticos Clientes"));
    EXPECT_EQ(combo(v, "COMTipo")->Valor(), QStringLiteral("A")) << "the first type at load";
    EXPECT_EQ(combo(v, "COMConcepto")->Valor(), QStringLiteral("1"));
    EXPECT_EQ(combo(v, "COMTipo")->ListCount(), 8);
    for (const Caso &caso : casos) {
        SCOPED_TRACE(std::string(caso.tipo) + " " + (caso.jurisdiccion ? caso.jurisdiccion : ""));
        elijo(v, caso.tipo, caso.jurisdiccion);
        EXPECT_EQ(v.Campos().Marco(QStringLiteral("&Régimen"))->isEnabled(), caso.regimen);
        EXPECT_EQ(v.Campos().Marco(QStringLiteral("&Jurisdicción"))->isEnabled(),
                  caso.marcoJurisdiccion);
        EXPECT_EQ(v.Campos().Control(QStringLiteral("COMConcepto"))->isEnabled(), caso.concepto);
        EXPECT_EQ(v.Campos().Valor(QStringLiteral("TXTCodigo")).toString(),
                  QLatin1String(caso.codigo));
        EXPECT_EQ(v.Campos().Valor(QStringLiteral("TXTPath")).toString(),
                  caso.carpeta ? QString::fromLatin1(caso.carpeta) : dgi);
        EXPECT_EQ(combo(v, "COMProvincia")->ListCount(), caso.jurisdicciones);
        EXPECT_EQ(combo(v, "COMProvincia")->Valor(), QLatin1String(caso.elegida));
    }
    // The loop ended with type P, so this is the full list in the order shown. Type B below has
    // its own order, which decides the one proposed.
    EXPECT_EQ(codigos(combo(v, "COMProvincia")),
              (QStringList{"CF", "SL", "CH", "BA", "SF", "TU", "CB", "CO"}));
    elijo(v, "B", nullptr);
    EXPECT_EQ(codigos(combo(v, "COMProvincia")), (QStringList{"SF", "CF", "BA"}));
    // The IVA sales file's own folder is the company's setting when it has one.
    RutinasGenerales::GraboParametro(QStringLiteral("CARPETADGI"), QStringLiteral("/dgi/ventas/"));
    elijo(v, "A", nullptr);
    EXPECT_EQ(v.Campos().Valor(QStringLiteral("TXTPath")).toString(),
              QStringLiteral("/dgi/ventas/"));
}

TEST_P(VentanaSoporteClientes, TheChecksComeInOrderAndEachStopsTheRunBeforeAnyFile)
{
    QTemporaryDir carpeta;
    ASSERT_NO_FATAL_FAILURE(empresaConFacturas());
    FRMSoporteMagneticoClt v;
    // Type H needs a regime and proposes none, so that check is pending during both date checks
    // and must not be reached by either.
    elijo(v, "H", nullptr);
    v.Campos().setValor(QStringLiteral("TXTDesdeFecha"), QDate());
    v.Acepto();
    // Comparing the whole list shows that one message was given and that no later check added its
    // own.
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Fecha inválida")});

    dialogos.olvido();
    periodo(v);
    v.Campos().setValor(QStringLiteral("TXTHastaFecha"), QDate(2026, 10, 31));
    v.Acepto();
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("La Fecha Hasta es Menor a la Desde.")})
        << "the dates first, though the regime is missing too";

    dialogos.olvido();
    periodo(v);
    v.Acepto();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << "a missing regime asks nothing";
    // The folder is stored only by a run that passes its checks, so an empty parameter is the sign
    // that the run stopped before that step.
    EXPECT_TRUE(RutinasGenerales::LeoParametro(QStringLiteral("00131")).isEmpty());

    // The picker of the IVA sales file, cancelled: nothing runs, the folder not kept.
    elijo(v, "A", nullptr);
    v.Campos().setValor(QStringLiteral("TXTPath"), carpeta.path());
    bool picker = false;
    // Queued before Acepto because Acepto does not return while the modal picker is open; the
    // timer fires inside the picker's event loop. The cast confirms that the active window is the
    // picker, and the flag proves that it did appear.
    QTimer::singleShot(0, &v, [&picker] {
        auto *s = qobject_cast<FRMSMSucursal *>(QApplication::activeModalWidget());
        picker = s != nullptr;
        if (s)
            s->findChild<QPushButton *>(QStringLiteral("CMDCancelar"))->click();
    });
    v.Acepto();
    EXPECT_TRUE(picker);
    EXPECT_TRUE(resumenes.isEmpty());
    EXPECT_TRUE(QDir(carpeta.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(RutinasGenerales::LeoParametro(QStringLiteral("00131")).isEmpty());
}

TEST_P(VentanaSoporteClientes, ARunWritesItsFilesUnderTheCompanysMarkAndShowsTheSummary)
{
    QTemporaryDir carpeta;
    ASSERT_NO_FATAL_FAILURE(empresaConFacturas());
    RutinasGenerales::GraboParametro(QStringLiteral("MARCADECIMAL"), QStringLiteral("."));
    FRMSoporteMagneticoClt v;
    periodo(v);
    elijo(v, "P", "BA");
    // The leading blanks and the missing final slash are deliberate: the field must come back
    // trimmed and ending in a slash, and the stored parameter must match it.
    v.Campos().setValor(QStringLiteral("TXTPath"), QString(QStringLiteral("  ") + carpeta.path()));
    v.Acepto();
    const QString ruta = carpeta.path() + QStringLiteral("/");
    EXPECT_EQ(v.Campos().Valor(QStringLiteral("TXTPath")).toString(), ruta);
    EXPECT_EQ(RutinasGenerales::LeoParametro(QStringLiteral("00131")), ruta);
    ASSERT_EQ(resumenes, QStringList{QStringLiteral("ARIBP1R10.TXT")});
    QFile f(ruta + QStringLiteral("ARIBP1R10.TXT"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lineas = f.readAll().split('\n');
    // Two records and the empty piece after the last line feed. Fatal, since the first record is
    // read next.
    ASSERT_EQ(lineas.size(), 3) << "both invoices";
    // The base is worked back from the perception, 30 / 1.5 % = 2000, and not taken from the
    // invoice's 1000. The slice covers the base in twelve characters and the amount in eleven,
    // both without decimals.
    EXPECT_EQ(lineas[0].mid(37, 23), QByteArray("        2000         30"));

    // The regime padded; Capital's files; the folder proposed by a window opened later.
    elijo(v, "P", "CF");
    factura(QStringLiteral("3"), "CF");
    v.Campos().setValor(QStringLiteral("TXTCodigo"), QStringLiteral("7"));
    v.Acepto();
    EXPECT_EQ(v.Campos().Valor(QStringLiteral("TXTCodigo")).toString(), QStringLiteral("007"));
    ASSERT_EQ(resumenes.size(), 2);
    // One run can give several files: they arrive in a single summary, joined by a comma. This is
    // the second entry because the list is not cleared between the two runs.
    EXPECT_EQ(resumenes[1], QStringLiteral("ARCIBA10.TXT,ARCIBANC10.TXT"));
    FRMSoporteMagneticoClt otra;
    elijo(otra, "P", nullptr);
    EXPECT_EQ(otra.Campos().Valor(QStringLiteral("TXTPath")).toString(), ruta);
}

TEST_P(VentanaSoporteClientes, EachTypeAndJurisdictionRunsItsOwnFiles)
{
    QTemporaryDir carpeta;
    // Only a branch is loaded and no voucher, so this also shows that each type reports its files
    // when the period has no rows.
    ASSERT_NO_FATAL_FAILURE(
        filaTablas(QStringLiteral("SI2610001"), QStringLiteral("Casa Central")));
    struct Caso
    {
        const char *tipo, *jurisdiccion, *regimen, *archivos;
    };
    // A regime is given where the type or jurisdiction needs one and the window does not propose
    // it; null leaves whatever the window filled in.
    const Caso casos[] = {
        {"A", nullptr, nullptr, "IVAVTA.DAT"},
        {"F", nullptr, nullptr, "IVAVTA.340,IVAVTA.TXT"},
        {"I", nullptr, nullptr, "RG4111V5.DAT,RG4111DC.DAT"},
        {"P", "CF", nullptr, "ARCIBA10.TXT,ARCIBANC10.TXT"},
        {"P", "BA", nullptr, "ARIBP1R10.TXT"},
        {"P", "CH", nullptr, "PerSirec172.TXT"},
        {"P", "SF", "5", "SIPRIBP2.TXT"},
        {"P", "CO", nullptr, "CORRPERC.TXT"},
        {"P", "SL", nullptr, "DPIPPA22.TXT,DPIPDM22.TXT"},
        {"P", "TU", nullptr, "RETPER.TXT,DATOS.TXT"},
        {"P", "CB", nullptr, "ARPCLTES.TXT,ARPPERC.TXT"},
        {"H", nullptr, "5", "IVARV51.TXT"},
        {"G", nullptr, "5", "GANGPJ70.TXT"},
        {"S", nullptr, nullptr, "SIJPSUSS.TXT"},
        {"B", "CF", nullptr, "SICOLRET.TXT"},
        {"B", "SF", nullptr, "IBSTR3.TXT"},
        {"B", "BA", nullptr, "IBMenR2.TXT"},
    };
    FRMSoporteMagneticoClt v;
    for (const Caso &caso : casos) {
        SCOPED_TRACE(std::string(caso.tipo) + " " + (caso.jurisdiccion ? caso.jurisdiccion : ""));
        // Cleared on each turn, so that the comparison at the end demands exactly one summary for
        // this case.
        resumenes.clear();
        elijo(v, caso.tipo, caso.jurisdiccion);
        periodo(v);
        if (caso.regimen)
            v.Campos().setValor(QStringLiteral("TXTCodigo"), QLatin1String(caso.regimen));
        // Set after the type, since choosing a type puts its own proposed folder in this field.
        v.Campos().setValor(QStringLiteral("TXTPath"), carpeta.path());
        // The IVA sales file's picker, accepted with every branch.
        QTimer::singleShot(0, &v, [] {
            if (auto *s = qobject_cast<FRMSMSucursal *>(QApplication::activeModalWidget()))
                s->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
        });
        v.Acepto();
        EXPECT_EQ(resumenes, QStringList{QLatin1String(caso.archivos)});
    }
}

TEST_P(VentanaSoporteClientes, ListarSoporteAsksForTheOutputAndKeepsTheRunsListing)
{
    QTemporaryDir carpeta;
    ASSERT_NO_FATAL_FAILURE(empresaConFacturas());
    FRMSoporteMagneticoClt v;
    percepcionesBuenosAires(v, carpeta.path());
    v.Campos().setValor(QStringLiteral("CHKListaAsiento"), true);

    // The output options given up: nothing runs, the folder not kept.
    ListadoDePrueba::RespondoSalida(std::nullopt);
    v.Acepto();
    EXPECT_TRUE(resumenes.isEmpty());
    EXPECT_TRUE(QDir(carpeta.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(RutinasGenerales::LeoParametro(QStringLiteral("00131")).isEmpty());

    // Given without extension; the listing is then found as control.txt. It goes to the same
    // folder as the tax file, which is why the check for an empty folder comes before it.
    const QString listado = QDir(carpeta.path()).filePath(QStringLiteral("control"));
    ListadoDePrueba::RespondoSalida(listado);
    v.Acepto();
    EXPECT_EQ(resumenes, QStringList{QStringLiteral("ARIBP1R10.TXT")});
    QFile f(listado + QStringLiteral(".txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "the listing kept";
    const QString texto = QString::fromLatin1(f.readAll());
    // Each line's perception in the company's decimals (none), the total in two.
    EXPECT_EQ(ListadoDePrueba::Cuento(texto, QStringLiteral("^0000012 Ferreteria Sur SA .* "
                                                            "0001-0000000[12] +1,50 +30\\r?$")),
              2)
        << texto.toStdString();
    EXPECT_EQ(ListadoDePrueba::Cuento(texto, QStringLiteral("^ TOTAL  Registros 2 +60,00\\r?$")),
              1);
}

TEST_P(VentanaSoporteClientes, AListingLimitedToItsFirstPageLeavesTheFilesWholeAndTheSummary)
{
    QTemporaryDir carpeta;
    ASSERT_NO_FATAL_FAILURE(empresaConFacturas());
    // More invoices than a page holds.
    for (int n = 10; n < 90; ++n)
        factura(QString::number(n), "BA");
    // The loop adds numbers 10 to 89, clear of the 1 and 2 already loaded: 80 + 2 = 82 invoices in
    // all.
    FRMSoporteMagneticoClt v;
    percepcionesBuenosAires(v, carpeta.path());
    v.Campos().setValor(QStringLiteral("CHKListaAsiento"), true);
    const QString listado = QDir(carpeta.path()).filePath(QStringLiteral("control"));
    // Armed before Acepto, which opens the output window and waits in it. The output is chosen by
    // its stored data and not by its position or caption, and the last page is set to 1.
    alMostrarse<FRMSalida>([listado](FRMSalida *s) {
        auto *combo = s->findChild<QComboBox *>(QStringLiteral("COMImpresoras"));
        combo->setCurrentIndex(combo->findData(QStringLiteral("AA")));
        s->findChild<QLineEdit *>(QStringLiteral("TXTArchivo"))->setText(listado);
        s->findChild<QLineEdit *>(QStringLiteral("TXTHastaHoja"))->setText(QStringLiteral("1"));
        s->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
    });
    v.Acepto();
    EXPECT_EQ(resumenes, QStringList{QStringLiteral("ARIBP1R10.TXT")});
    QFile archivo(carpeta.filePath(QStringLiteral("ARIBP1R10.TXT")));
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    // Each record ends in one line feed, so the count is the number of invoices: the page limit
    // must not shorten the tax file.
    EXPECT_EQ(archivo.readAll().count('\n'), 82) << "every invoice";
    QFile f(listado + QStringLiteral(".txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "what was printed stands";
    const QString texto = QString::fromLatin1(f.readAll());
    EXPECT_EQ(ListadoDePrueba::Cuento(texto, QStringLiteral("Hoja Nro:")), 1);
    // Between one and 81 lines shows that the listing really was cut. With all 82 printed, the
    // test would say nothing about the limit.
    const int lineas = ListadoDePrueba::Cuento(texto, QStringLiteral("^0000012 "));
    EXPECT_GT(lineas, 0);
    EXPECT_LT(lineas, 82);
    EXPECT_EQ(ListadoDePrueba::Cuento(texto, QStringLiteral("TOTAL")), 0);
}

TEST_P(VentanaSoporteClientes, ACancelConfirmedDuringTheRunLeavesNoFileAndNoSummary)
{
    QTemporaryDir carpeta;
    ASSERT_NO_FATAL_FAILURE(empresaConFacturas());
    FRMSoporteMagneticoClt v;
    percepcionesBuenosAires(v, carpeta.path());
    // The answer is prepared beforehand, because the question comes up while Acepto is still
    // running.
    dialogos.respondo(Dialogos::Respuesta::Si);
    bool pedido = false;
    // Fires when the run lets events through. EnProceso is read before Cancelo so that the flag
    // tells whether a run was really under way; a timer that came late would leave it false.
    QTimer::singleShot(0, &v, [&v, &pedido] {
        pedido = v.EnProceso();
        v.Cancelo();
    });
    v.Acepto();
    EXPECT_TRUE(pedido) << "the cancel came during the run";
    // Events go on being processed until the window reports that the run has ended, so the checks
    // below do not look at the folder too early.
    EXPECT_TRUE(QTest::qWaitFor([&v] { return !v.EnProceso(); }));
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("Está seguro que desea cancelar el proceso ?")});
    EXPECT_TRUE(resumenes.isEmpty());
    EXPECT_TRUE(QDir(carpeta.path()).entryList(QDir::Files).isEmpty());
    // The window must be usable again after the cancel and not stay disabled as it may be during a
    // run.
    EXPECT_TRUE(v.isEnabled());
}

TMOX_MOTORES_DE_PRUEBA(VentanaSoporteClientes);

} // namespace
