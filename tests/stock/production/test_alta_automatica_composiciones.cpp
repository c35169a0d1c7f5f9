// The load of compositions from a text file on SQLite and on PostgreSQL: what a file's lines
// write (quoted commas, ignored lines, a product in two runs, rows sorted whole), the options,
// the lines and files refused, a write that fails and a cancel, each leaving nothing stored.

#include "AltaAutomaticaComposiciones.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaAuditada.h"
#include "FRMAltaAutomComposiciones.h"
#include "FocoDePrueba.h"
#include "IntegridadDePrueba.h"
#include "ListadoDePrueba.h"
#include "RutasDePrueba.h"
#include "SesionesDelServidor.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

namespace AA = AltaAutomaticaComposiciones;

// Runs the load on small text files and then compares three things: the messages shown, the rows
// left in COMPOSIC and the audit entries. The fixture gives each test five articles and helpers
// that write a file, load it and read those results back as lists of strings. Most tests call the
// process directly; two go through the window, and the last one runs the load in another process
// that it kills. What they hold in common is that a file is stored whole or not at all.
const QString kTituloAlta = QStringLiteral("Alta Automática de Composiciones");

// Keeps a copy of the global settings, since the tests change them, and puts it back at the end so
// that other tests in the same program aren't affected.
class AltaAutomatica : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        // The base set-up may skip the engine or fail, and then there is no company to insert
        // articles into.
        if (IsSkipped() || HasFatalFailure())
            return;
        m_datos = DatosGenerales;
        DatosGenerales.DecimalComposiciones = 3;
        DatosGenerales.DecimalCantidades = 2;
        DatosGenerales.EstructuraArticulos = QStringLiteral("15");
        // Only these five are articles. Products such as P2 or Z9 in the tests have no row here,
        // and so are listed as "Composición" instead of by a description.
        for (const char *a : {"P", "Q", "A", "B", "C"})
            ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('%1','Art %1')")
                        .arg(QLatin1String(a)));
    }
    void TearDown() override
    {
        DatosGenerales = m_datos;
        EmpresaAuditada::TearDown();
    }
    // Each call writes a new numbered file, so one test can hold several. The file is closed when
    // f goes out of scope, before the caller uses the path.
    QString archivo(const char *contenido)
    {
        const QString ruta = m_dir.filePath(QStringLiteral("comp%1.txt").arg(++m_archivos));
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        return ruta;
    }
    // Forgets the earlier messages first, so textos() afterwards gives only those of this load.
    AA::Resultado cargo(const char *contenido, AA::Opciones o = {},
                        const std::function<bool()> &detener = {})
    {
        dialogos.olvido();
        return AA::Proceso(archivo(contenido), o, Gestion(), kTituloAlta, nullptr, detener);
    }
    // One line a row, for example "P 001 A - 125 300" for 1.25 in 3 units. Rounding to whole
    // hundredths gives the same text on both engines, and COALESCE is needed because a null
    // substitute would make the whole line null.
    QStringList guardadas()
    {
        return columna(QStringLiteral(
            "SELECT PRODUCTO || ' ' || SECUENCIA || ' ' || MATPRIMA || ' ' || "
            "COALESCE(SUSTITUTO,'-') || ' ' || CAST(ROUND(CANTIDAD * 100) AS INTEGER) || ' ' || "
            "CAST(ROUND(UNIDADES * 100) AS INTEGER) FROM COMPOSIC ORDER BY PRODUCTO, SECUENCIA"));
    }
    QStringList textos() const
    {
        QStringList t;
        for (const auto &m : dialogos.mostrados())
            t << m.texto;
        return t;
    }
    // In the order the entries were written, not by product, so a product written twice appears
    // twice.
    QStringList auditadas()
    {
        return columna(QStringLiteral("SELECT CLAVE FROM AUDITA WHERE MENU = 'CM' AND OPERACION "
                                      "= 'A' ORDER BY SECUENCIA"));
    }

    QTemporaryDir m_dir;
    int m_archivos = 0;
    // The struct keyword is needed because the global object of the same name hides the type.
    struct DatosGenerales m_datos;
};

TEST_P(AltaAutomatica, LasLineasDeUnArchivoEscribenCadaProductoEnteroYOrdenado)
{
    // A quoted comma, a zero quantity, an empty product, mixed units, and Q in two runs.
    const auto r = AA::Proceso(RutasDePrueba::Fixture(QStringLiteral("textos/composiciones.txt")),
                               {}, Gestion(), kTituloAlta);
    ASSERT_TRUE(r.terminado);
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Proceso Terminado")});
    // Quantity and units in hundredths.
    EXPECT_EQ(guardadas(), (QStringList{"P 001 A - 125 300", "P 002 B C,1 250 500",
                                        "P2 001 Q - 400 200", "Q 001 B - 700 100"}))
        << "the second run of Q replaces the first";
    // P, Q and P2 are added, and the second run of Q finds the first already written, so it counts
    // as an update: four entries in all.
    EXPECT_EQ(r.altas, 3);
    EXPECT_EQ(r.actualizadas, 1);
    ASSERT_EQ(r.novedades.size(), 4u);
    EXPECT_EQ(r.novedades[2].descripcion, QStringLiteral("Composición"));
    EXPECT_EQ(r.novedades[3].accion, QStringLiteral("Actualizacion"));
    EXPECT_EQ(auditadas(), (QStringList{"P", "Q", "P2", "Q"}));

    // Without the options nothing is written, nor audited.
    AA::Opciones ninguna;
    // Q is already stored and R is new, so the one file covers both options being off.
    ninguna.agrego = ninguna.actualizo = false;
    const auto nada = cargo("Q,C,,1,1\nR,A,,1,1\n", ninguna);
    EXPECT_TRUE(nada.terminado);
    EXPECT_EQ(nada.altas + nada.actualizadas, 0);
    EXPECT_EQ(guardadas().size(), 4);
    EXPECT_EQ(auditadas().size(), 4);
}

// In each case the first line is good and the second is wrong, so the empty table shows that what
// came before the error isn't kept either.
TEST_P(AltaAutomatica, UnaLineaOUnArchivoQueNoSirveInterrumpeSinDejarNada)
{
    struct Caso
    {
        const char *nombre;
        const char *contenido;
        // Null when only the start of the message is compared.
        const char *mensaje; // the first message; "Proceso Interrumpido" follows
    };
    const std::vector<Caso> casos{
        {"unidades cero", "P,A,,1,1\nP,B,,1,0\n",
         "Las unidades de la línea 2 no pueden ser cero o menores."},
        {"materia inexistente", "P,A,,1,1\nQ,X9,,1,1\n",
         "La Materia Prima X9 de la línea 2 no es un Artículo ni una Composición."},
        {"comilla sin cerrar", "P,A,,1,1\nQ,\"B,,1,1\n", nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto r = cargo(c.contenido);
        EXPECT_FALSE(r.terminado);
        // Checked with ASSERT because the lines below index both messages.
        ASSERT_EQ(textos().size(), 2) << textos().join(QLatin1Char('|')).toStdString();
        if (c.mensaje != nullptr)
            EXPECT_EQ(textos()[0], QString::fromUtf8(c.mensaje));
        else
            EXPECT_TRUE(textos()[0].startsWith(QStringLiteral("Error en la línea 2")))
                << textos()[0].toStdString();
        EXPECT_EQ(textos()[1], QStringLiteral("Proceso Interrumpido"));
        EXPECT_TRUE(guardadas().isEmpty());
        EXPECT_TRUE(auditadas().isEmpty());
    }

    // This call doesn't go through cargo, so the messages of the last case have to be forgotten
    // here.
    dialogos.olvido();
    const QString falta = m_dir.filePath(QStringLiteral("no.txt"));
    EXPECT_FALSE(AA::Proceso(falta, {}, Gestion(), kTituloAlta).terminado);
    EXPECT_EQ(textos(), (QStringList{QStringLiteral("Archivo ") + falta +
                                         QStringLiteral(" Vacio o Inexistente."),
                                     QStringLiteral("Proceso Interrumpido")}));
}

TEST_P(AltaAutomatica, UnaEscrituraQueFallaOUnaCancelacionDescartanTodoElArchivo)
{
    const char *contenido = "P,A,,1,1\nQ,A,,1,1\nQ,B,,1,1\nP2,C,,1,1\n";
    {
        // Each product's delete counts too: the third insert is the sixth statement.
        ConexionQueFalla falla(*ConexionGestion, 6);
        const auto r = cargo(contenido);
        // Makes sure the forced failure was reached, so that the empty table can't be due to
        // something else.
        EXPECT_TRUE(falla.fallo());
        EXPECT_FALSE(r.terminado);
    }
    EXPECT_EQ(textos().last(), QStringLiteral("Proceso Interrumpido"));
    EXPECT_TRUE(guardadas().isEmpty());

    int preguntas = 0;
    // The callback asks to stop at its third call. The count staying at 3 shows that the load
    // doesn't ask again after that.
    EXPECT_FALSE(cargo(contenido, {}, [&preguntas] { return ++preguntas == 3; }).terminado);
    EXPECT_EQ(preguntas, 3);
    EXPECT_TRUE(guardadas().isEmpty());
    EXPECT_TRUE(auditadas().isEmpty());
}

TEST_P(AltaAutomatica, ElListadoNombraCadaProductoEscritoYCierraConLosTotales)
{
    DatosGenerales.NombreEmpresa = QStringLiteral("FABRICA DE PRUEBA");
    // One product of each kind: P is an article, Z9 is not, and Q gets a stored composition in the
    // next statement so that the load updates it.
    const QString ruta = archivo("P,A,,1,1\nZ9,A,,1,1\nQ,B,,2,1\n");
    ejecuto(QStringLiteral("INSERT INTO COMPOSIC (PRODUCTO,SECUENCIA,MATPRIMA,CANTIDAD,UNIDADES) "
                           "VALUES ('Q','001','C',1,1)"));
    bool impreso = false;
    // Fifteen lines a page: the heading and two products.
    const auto texto = ListadoDePrueba::EnTexto(
        m_dir.filePath(QStringLiteral("novedades.txt")),
        [&ruta](RegistroListado &r) {
            // The listing goes through the register passed in, and the lambda hands back whether
            // the load finished.
            return AA::Proceso(ruta, {}, Gestion(), kTituloAlta, &r).terminado;
        },
        impreso, 15);
    ASSERT_TRUE(impreso);
    ASSERT_TRUE(texto.has_value());
    // The lines with something on them: the pages' blank fill is the output's.
    QStringList lineas;
    for (const QString &l : QString::fromLatin1(*texto).split(QStringLiteral("\r\n")))
        if (!l.trimmed().isEmpty())
            lineas << l;
    const QString raya(131, QLatin1Char('-'));
    // The heading lines expected on each page, which differ only in the page number. The second is
    // 130 characters wide: 116 for the date, 9 for the label and 5 for the number.
    const auto hoja = [&raya](int n) {
        return QStringList{
            QStringLiteral("FABRICA DE PRUEBA"),
            QStringLiteral("Fecha : 17/12/2026").leftJustified(116) + QStringLiteral("Hoja Nro:") +
                QString::number(n).rightJustified(5),
            QString(38, QLatin1Char(' ')) +
                QStringLiteral("Listado de Novedades de Alta Automatica de Composiciones"),
            raya,
            QStringLiteral("Composicion Descripcion").leftJustified(60) +
                QStringLiteral(" Observaciones"),
            raya};
    };
    // Code and description share 60 characters, followed by a space and the action. The return
    // type is written out so that the lambda gives a QString even where Qt's string builder makes
    // + return an expression over temporaries.
    const auto detalle = [](const char *producto, const QString &descripcion,
                            const char *accion) -> QString {
        return QString(QLatin1String(producto) + QLatin1Char(' ') + descripcion).leftJustified(60) +
               QLatin1Char(' ') + QLatin1String(accion);
    };
    QStringList esperadas = hoja(1);
    esperadas << detalle("P", QStringLiteral("Art P"), "Alta")
              << detalle("Z9", QStringLiteral("Composición"), "Alta");
    // Six heading lines and two products are what the first page takes, so Q opens the second and
    // the totals follow it: one modified, two added.
    esperadas += hoja(2);
    esperadas << detalle("Q", QStringLiteral("Art Q"), "Actualizacion")
              << QStringLiteral("** Registros Modificados=1   Dados de Alta=2");
    EXPECT_EQ(lineas, esperadas);
}

TEST_P(AltaAutomatica, LaVentanaCargaElArchivoElegidoYUnaCancelacionPreguntaAntesDeDescartar)
{
    FRMAltaAutomComposiciones v;
    // The focus checks below mean something only while the window is active.
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    dialogos.olvido();
    v.Aceptar();
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << "without a file nothing runs";
    EXPECT_NE(QApplication::focusWidget(), v.CMDCancelar());

    const QString ruta = archivo("P,A,,1,1\nQ,B,,2,1\nP2,C,,3,1\n");
    dialogos.respondoArchivo(ruta);
    v.ElijoArchivo();
    EXPECT_EQ(v.TXTArchivo()->text(), ruta);

    // Cancel asked while the file loads, and Accept pressed again meanwhile: the question comes,
    // answered Yes nothing is kept, and no second load starts.
    int cargas = 0;
    // Queued before Aceptar, so it runs when the load lets events through. Cancel is clicked first
    // and Accept called after it, and cargas records that both calls were made.
    QTimer::singleShot(0, &v, [&v, &cargas] {
        v.CMDCancelar()->click();
        v.Aceptar();
        cargas = 1;
    });
    // The answer has to be ready before the load starts, because the question comes up inside it.
    dialogos.respondo(Dialogos::Respuesta::Si);
    v.Aceptar();
    // The accept button being enabled again is the sign that the load is over.
    EXPECT_TRUE(QTest::qWaitFor([&v] { return v.CMDAceptar()->isEnabled(); }));
    EXPECT_EQ(cargas, 1);
    // Just the question and the interruption: a second load would have added a message of its own.
    ASSERT_EQ(textos().size(), 2);
    EXPECT_TRUE(
        textos()[0].startsWith(QStringLiteral("Está seguro que desea cancelar el proceso")));
    EXPECT_EQ(textos()[1], QStringLiteral("Proceso Interrumpido"));
    EXPECT_TRUE(guardadas().isEmpty());
    EXPECT_TRUE(v.isVisible());

    dialogos.olvido();
    // With modifications off the three products are still written, since the cancelled load left
    // nothing and they all count as new.
    v.CHKMod()->setChecked(false);
    v.Aceptar();
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Proceso Terminado")});
    EXPECT_EQ(v.LBLComposicion()->text(), QStringLiteral("P2"));
    EXPECT_EQ(guardadas().size(), 3);
    v.Cancelar();
    EXPECT_FALSE(v.isVisible());
}

// The window asks for the output before it loads: given up, nothing is loaded; to a text file,
// the listing names each product written. Into a workbook, the listing's rows are cells: the
// heading, a product a row, the totals.
TEST_P(AltaAutomatica, ElListadoSalePorLaSalidaElegidaYEnElLibroCadaProductoEsUnaFila)
{
    FRMAltaAutomComposiciones v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    const QString ruta = archivo("P,A,,1,1\nQ,B,,2,1\n");
    dialogos.respondoArchivo(ruta);
    v.ElijoArchivo();
    v.CHKLista()->setChecked(true);
    // No value stands for giving up at the output options; further down, a path stands for
    // choosing a text file.
    ListadoDePrueba::RespondoSalida(std::nullopt);
    dialogos.olvido();
    v.Aceptar();
    EXPECT_TRUE(textos().isEmpty()) << "given up at the output options";
    EXPECT_TRUE(guardadas().isEmpty());

    const QString salida = m_dir.filePath(QStringLiteral("novedades"));
    ListadoDePrueba::RespondoSalida(salida);
    // The file and the listing box are still set from the first attempt, so only the answer about
    // the output changes.
    v.Aceptar();
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Proceso Terminado")});
    // The path was given without an extension, and the output adds .txt.
    QFile f(salida + QStringLiteral(".txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(texto.contains(QStringLiteral("Listado de Novedades de Alta Automatica")));
    EXPECT_TRUE(texto.contains(QStringLiteral("** Registros Modificados=0   Dados de Alta=2")));

    // Emptied so that P and Q are new again; otherwise the workbook would say "Actualizacion"
    // instead of "Alta".
    ejecuto(QStringLiteral("DELETE FROM COMPOSIC"));
    const QString segundo = archivo("P,A,,1,1\nQ,B,,2,1\n");
    const LibroDeCalculo::Celdas celdas = ListadoDePrueba::EnLibro(
        m_dir.filePath(QStringLiteral("novedades.xlsx")), dialogos,
        [&segundo](RegistroListado &r) {
            return AA::Proceso(segundo, {}, Gestion(), kTituloAlta, &r).terminado;
        },
        0);
    // The heading and two products at least, checked before the rows are indexed.
    ASSERT_GE(celdas.size(), 3U);
    EXPECT_EQ(celdas[0].value(0).toString(), QStringLiteral("Composicion"));
    EXPECT_EQ(celdas[0].value(2).toString(), QStringLiteral("Observaciones"));
    EXPECT_EQ(celdas[1].value(0).toString(), QStringLiteral("P"));
    EXPECT_EQ(celdas[1].value(1).toString(), QStringLiteral("Art P"));
    EXPECT_EQ(celdas[1].value(2).toString(), QStringLiteral("Alta"));
    EXPECT_EQ(celdas[2].value(0).toString(), QStringLiteral("Q"));
}

// A workstation killed halfway through a file of 500 products leaves none of them or all; let run
// to the end, it leaves them all; the database is sound after each.
TEST_P(AltaAutomatica, UnPuestoMatadoMientrasCargaNoDejaNadaYTerminadoDejaTodo)
{
    // Two lines a product, from X0001 to X0500, make 1000 rows. The fixed width lets the search
    // for X0250 match one product only.
    QByteArray contenido;
    for (int i = 1; i <= 500; ++i)
        contenido +=
            QStringLiteral("X%1,A,,1,1\nX%1,B,,2,1\n").arg(i, 4, 10, QLatin1Char('0')).toLatin1();
    const QString ruta = archivo(contenido.constData());
    const bool postgres = GetParam() == MotorDePrueba::Postgres;
    // Taken before the other process starts, so that its sessions can be told from those already
    // there.
    const SesionesDelServidor::Anotadas sesiones(GetParam());
    // Runs the loader once, killing it halfway or letting it end, and after both checks that no
    // session of it remains and that the database is sound.
    const auto corro = [&](bool mato) {
        QProcess p;
        p.start(RutasDePrueba::ProgramaVecino(QStringLiteral("cargador_composiciones_de_prueba")),
                {postgres ? QStringLiteral("postgres") : QStringLiteral("sqlite"),
                 base->archivoSqlite(), ruta});
        EXPECT_TRUE(p.waitForStarted());
        QByteArray salida;
        // Killed once half the products are gathered, well inside the load's transaction.
        const bool mitad = QTest::qWaitFor(
            [&] {
                // Each read empties the buffer, so the pieces are joined: a product code may
                // arrive split in two. The wait also ends if the process does, instead of running
                // for the full two minutes.
                salida += p.readAllStandardOutput();
                return p.state() == QProcess::NotRunning || salida.contains("X0250");
            },
            120000);
        if (mato)
            p.kill();
        // A load that ended before the kill is already over: waiting for it answers false.
        EXPECT_TRUE(p.state() == QProcess::NotRunning || p.waitForFinished(120000));
        // Picks up what was written after the wait, where "TERMINADA" is.
        salida += p.readAllStandardOutput();
        EXPECT_TRUE(mitad) << p.readAllStandardError().toStdString();
        if (!mato)
            EXPECT_TRUE(salida.contains("TERMINADA")) << p.readAllStandardError().toStdString();
        EXPECT_TRUE(sesiones.QuedanSolo());
        EXPECT_TRUE(BaseIntegra(GetParam()));
    };
    corro(true);
    // None, or all when the load ended before the kill reached it.
    const QString quedan = columna(QStringLiteral("SELECT COUNT(*) FROM COMPOSIC")).value(0);
    // Any count between the two would mean that part of the file was kept.
    EXPECT_TRUE(quedan == QLatin1String("0") || quedan == QLatin1String("1000"))
        << quedan.toStdString();
    // Run over whatever the killed load left. If that was everything, each product is replaced, so
    // the totals are the same.
    corro(false);
    // Together the two counts rule out a missing product and one with rows left over: 500
    // products, 1000 rows.
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(DISTINCT PRODUCTO) FROM COMPOSIC")),
              QStringList{QStringLiteral("500")});
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM COMPOSIC")),
              QStringList{QStringLiteral("1000")});
}

// Parameterised tests run only once they are instantiated, so the fixture has to be named here,
// inside the same namespace.
TMOX_MOTORES_DE_PRUEBA(AltaAutomatica);

} // namespace
