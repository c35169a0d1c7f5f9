// The writes of a coded-table entry of several rows when another workstation wrote the same
// entry since the window read it, on each engine.

#include "Conexiones.h"
#include "DosPuestos.h"
#include "EmpresaDePrueba.h"
#include "GrabacionFilas.h"
#include "OtroPuesto.h"
#include "TablasFilas.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

using GrabacionFilas::Fila;
using GrabacionFilas::Leidas;
using GrabacionFilas::Tramo;

// Checks the saving of coded-table rows against the text read earlier, so that a change made
// meanwhile by another workstation is not lost. Combino is tried first on plain strings: what was
// read, what was typed and what the table holds now. The fixture then stores two rows in a
// database and runs Grabo with the same three versions, both through a pair of competing
// workstations and through a direct UPDATE between reading and saving. The rows must be read
// before the competing change, or there would be no conflict to detect.
QString completa(const char *texto)
{
    return QString::fromLatin1(texto).leftJustified(100, QLatin1Char(' '));
}

// The row made of the window's text over what it read and of what the table holds now, with
// two fields: positions 1-4 and 5-8; position 9 is in no field.
TEST(GrabacionFilasCombino, CadaCampoDelLadoQueLoCambio)
{
    // A Tramo is a position counted from 1 and a width, so {5, 4} covers string indexes 4 to 7.
    const QList<Tramo> campos{{1, 4}, {5, 4}};
    struct Caso
    {
        const char *nombre;
        const char *tipeada;
        const char *ahora;
        QList<Tramo> tramos;
        // No value means that the two changes cannot be combined and the save has to be refused.
        std::optional<const char *> esperada;
    };
    // In each case the row read was AAAABBBB. With XXXXBBBB typed and AAAAYYYY stored, each side
    // changed a different field and the result is XXXXYYYY. XXXX against ZZZZ in the same field
    // has no answer, and neither does position 9 changed to X and to Z, as no field covers it.
    // Without fields, two differing changes of a row are not combined. A width of 500 reaches past
    // the row and still works as a field up to its end.
    const Caso casos[] = {
        {"nadie cambio nada", "AAAABBBB", "AAAABBBB", campos, "AAAABBBB"},
        {"solo la ventana", "XXXXBBBB", "AAAABBBB", campos, "XXXXBBBB"},
        {"solo el otro puesto", "AAAABBBB", "AAAAYYYY", campos, "AAAAYYYY"},
        {"campos distintos", "XXXXBBBB", "AAAAYYYY", campos, "XXXXYYYY"},
        {"el mismo cambio", "XXXXBBBB", "XXXXYYYY", campos, "XXXXYYYY"},
        {"el mismo campo", "XXXXBBBB", "ZZZZBBBB", campos, std::nullopt},
        {"una posicion de ningun campo", "AAAABBBBX", "AAAAYYYYZ", campos, std::nullopt},
        {"sin campos", "XXXXBBBB", "AAAAYYYY", {}, std::nullopt},
        {"un campo mas ancho que la fila", "XXXXBBBB", "AAAAYYYY", {{1, 4}, {5, 500}}, "XXXXYYYY"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::optional<QString> r = GrabacionFilas::Combino(
            completa("AAAABBBB"), completa(c.tipeada), completa(c.ahora), c.tramos);
        // The comparison is fatal because the expected text is dereferenced below whenever a
        // result exists.
        ASSERT_EQ(r.has_value(), c.esperada.has_value());
        if (r) {
            EXPECT_EQ(r->trimmed(), QString::fromLatin1(*c.esperada));
        }
    }
}

class GrabacionFilasEnBase : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it has
        // to be looked for here. Without this the inserts would run with no usable database.
        if (IsSkipped() || HasFatalFailure())
            return;
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('ZZ0011','AAAABBBB')"));
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('ZZ0012','CCCC')"));
    }

    static QString guardada(const QString &clave)
    {
        // Trimming removes the padding, so tests can compare against the short text they stored.
        return RutinasPemrin::LeoFuncionTablas(clave).trimmed();
    }
    static QString marcada(QString funcion, int posicion, char marca)
    {
        // This index counts from 0, unlike the positions of a Tramo.
        funcion[posicion] = QLatin1Char(marca);
        return funcion;
    }
    static bool tieneMarca(const QString &clave, int posicion, char marca)
    {
        // A row that is gone reads as empty, so its mid is empty too and the mark counts as
        // missing.
        return RutinasPemrin::LeoFuncionTablas(clave).mid(posicion, 1) == QLatin1Char(marca);
    }

    // The entry opened in a window: both rows read; `cambio` makes each workstation's rows
    // from those read, as its window writes them.
    static DosPuestos::Edicion entrada(std::function<QList<Fila>(const Leidas &, int)> cambio)
    {
        // Both closures outlive this function and work on the same data, hence the shared
        // pointers. The rows are read here, when the entry is opened, and not when either step
        // runs; that is what makes the copy old once the other workstation saves.
        auto leidas = std::make_shared<Leidas>();
        for (const QString &clave : {QStringLiteral("ZZ0011"), QStringLiteral("ZZ0012")})
            leidas->insert(clave, RutinasPemrin::LeoFuncionTablas(clave));
        auto filas = std::make_shared<QList<Fila>>();
        // The first step only builds the rows in memory and the second one writes them. Saving
        // before editing would pass an empty list.
        return {[leidas, filas, cambio](int cual) { *filas = cambio(*leidas, cual); },
                [leidas, filas] {
                    return GrabacionFilas::Grabo(*filas, QStringLiteral("Prueba"),
                                                 QStringLiteral("No se grabó la entrada."),
                                                 leidas.get(), QStringLiteral("la entrada ZZ"));
                }};
    }
};

// Two workstations write the entry at once, each having changed something else of it (or the
// same thing): both changes are kept, or the second save is refused with the message and
// writes nothing.
TEST_P(GrabacionFilasEnBase, DosPuestosQueGrabanLaMismaEntradaNoPierdenElCambioDelOtro)
{
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    const QList<Tramo> campos{{1, 4}, {5, 4}};
    // Workstation 0 puts XXXX in the first four characters of ZZ0011 and workstation 1 puts YYYY
    // in the next four. The row carries its fields, so both changes can end up as XXXXYYYY. ZZ0012
    // goes along exactly as it was read.
    const auto cambioCampo = [campos](const Leidas &l, int cual) {
        QString f = l.value(QStringLiteral("ZZ0011"));
        f.replace(cual == 0 ? 0 : 4, 4,
                  cual == 0 ? QStringLiteral("XXXX") : QStringLiteral("YYYY"));
        return QList<Fila>{
            {QStringLiteral("U"), QStringLiteral("ZZ0011"), f, {}, {}, campos},
            {QStringLiteral("U"), QStringLiteral("ZZ0012"), l.value(QStringLiteral("ZZ0012"))}};
    };
    // Looks just at the four characters that this workstation changed, so the answer does not
    // depend on what the other one did.
    const auto tieneCampo = [](int cual) {
        return guardada(QStringLiteral("ZZ0011")).mid(cual == 0 ? 0 : 4, 4) ==
               (cual == 0 ? QStringLiteral("XXXX") : QStringLiteral("YYYY"));
    };
    // A case is a name, a function that opens the entry anew, and a check of whether the change of
    // workstation `cual` is in the table.
    const DosPuestos::Caso casos[] = {
        {"otro campo de la misma fila", [=] { return entrada(cambioCampo); }, tieneCampo},
        {"otra fila de la entrada",
         [] {
             // Each workstation sends a single row, a different one, so the two saves share no
             // row.
             return entrada([](const Leidas &l, int cual) {
                 const QString clave =
                     cual == 0 ? QStringLiteral("ZZ0011") : QStringLiteral("ZZ0012");
                 return QList<Fila>{{QStringLiteral("U"), clave, marcada(l.value(clave), 60, 'M')}};
             });
         },
         [](int cual) {
             return tieneMarca(cual == 0 ? QStringLiteral("ZZ0011") : QStringLiteral("ZZ0012"), 60,
                               'M');
         }},
        {"otra posicion de una fila sin campos",
         [] {
             // Both mark the same row, at indexes 10 and 20, but without a list of fields to tell
             // the changes apart.
             return entrada([](const Leidas &l, int cual) {
                 return QList<Fila>{
                     {QStringLiteral("U"), QStringLiteral("ZZ0012"),
                      marcada(l.value(QStringLiteral("ZZ0012")), cual == 0 ? 10 : 20, 'Q')}};
             });
         },
         [](int cual) { return tieneMarca(QStringLiteral("ZZ0012"), cual == 0 ? 10 : 20, 'Q'); }},
        {"una fila borrada y cambiada",
         [] {
             // Workstation 0 deletes the row that workstation 1 marks. The deletion counts as done
             // when the row reads as empty.
             return entrada([](const Leidas &l, int cual) {
                 if (cual == 0)
                     return QList<Fila>{{QStringLiteral("D"), QStringLiteral("ZZ0012"), {}}};
                 return QList<Fila>{{QStringLiteral("U"), QStringLiteral("ZZ0012"),
                                     marcada(l.value(QStringLiteral("ZZ0012")), 70, 'T')}};
             });
         },
         [](int cual) {
             return cual == 0 ? RutinasPemrin::LeoFuncionTablas(QStringLiteral("ZZ0012")).isEmpty()
                              : tieneMarca(QStringLiteral("ZZ0012"), 70, 'T');
         }},
        {"una fila cambiada y borrada",
         [] {
             // The same clash with the roles swapped, on the other row: here workstation 1 deletes
             // and workstation 0 marks.
             return entrada([](const Leidas &l, int cual) {
                 if (cual == 1)
                     return QList<Fila>{{QStringLiteral("D"), QStringLiteral("ZZ0011"), {}}};
                 return QList<Fila>{{QStringLiteral("U"), QStringLiteral("ZZ0011"),
                                     marcada(l.value(QStringLiteral("ZZ0011")), 70, 'V')}};
             });
         },
         [](int cual) {
             return cual == 1 ? RutinasPemrin::LeoFuncionTablas(QStringLiteral("ZZ0011")).isEmpty()
                              : tieneMarca(QStringLiteral("ZZ0011"), 70, 'V');
         }},
    };
    for (const DosPuestos::Caso &c : casos)
        DosPuestos::Pruebo(c, otro, dialogos);
    EXPECT_TRUE(finales.isEmpty());
}

// A refused save leaves every row as it was and tells why once; the window's rows it left as
// shown are not written at all.
TEST_P(GrabacionFilasEnBase, UnaEntradaRechazadaNoEscribeNingunaFila)
{
    Leidas leidas;
    for (const QString &clave : {QStringLiteral("ZZ0011"), QStringLiteral("ZZ0012")})
        leidas.insert(clave, RutinasPemrin::LeoFuncionTablas(clave));
    // This runs after the reading, so leidas still holds CCCC for ZZ0012 while the table has
    // CCCCDDDD.
    ejecuto(QStringLiteral("UPDATE TABLAS SET FUNCION='CCCCDDDD' WHERE CLAVE='ZZ0012'"));
    // The answer has to be ready beforehand because the message appears inside the call to Grabo.
    dialogos.respondo(Dialogos::Respuesta::Si);
    bool releer = false;
    // Only ZZ0012 is in conflict. ZZ0011 could be written by itself, and it comes first in the
    // list, so finding AAAABBBB there afterwards shows that the entry is saved whole or not at
    // all.
    EXPECT_FALSE(GrabacionFilas::Grabo(
        {{QStringLiteral("U"), QStringLiteral("ZZ0011"), QStringLiteral("NUEVA")},
         {QStringLiteral("U"), QStringLiteral("ZZ0012"), QStringLiteral("CCCCEEEE")}},
        QStringLiteral("Prueba"), QStringLiteral("No se grabó la entrada."), &leidas,
        QStringLiteral("la entrada ZZ"), &releer));
    EXPECT_TRUE(releer);
    EXPECT_EQ(guardada(QStringLiteral("ZZ0011")), QStringLiteral("AAAABBBB"));
    EXPECT_EQ(guardada(QStringLiteral("ZZ0012")), QStringLiteral("CCCCDDDD"));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(
        QStringLiteral("Otro puesto modificó la entrada ZZ mientras lo editaba")));

    // Rows left as shown are not written: another workstation's change of them stays.
    dialogos.olvido();
    // Inserting under the same key replaces the old text, so the second save starts from what the
    // table holds now.
    for (const QString &clave : {QStringLiteral("ZZ0011"), QStringLiteral("ZZ0012")})
        leidas.insert(clave, RutinasPemrin::LeoFuncionTablas(clave));
    // The Z arrives after the reading. The window sends ZZ0011 just as it read it, AAAABBBB, so
    // the row is skipped and the Z stays, while ZZ0012 is saved without any message.
    ejecuto(QStringLiteral("UPDATE TABLAS SET FUNCION='AAAABBBBZ' WHERE CLAVE='ZZ0011'"));
    EXPECT_TRUE(GrabacionFilas::Grabo(
        {{QStringLiteral("U"), QStringLiteral("ZZ0011"), QStringLiteral("AAAABBBB")},
         {QStringLiteral("U"), QStringLiteral("ZZ0012"), QStringLiteral("CCCCFFFF")}},
        QStringLiteral("Prueba"), QStringLiteral("No se grabó la entrada."), &leidas));
    EXPECT_EQ(guardada(QStringLiteral("ZZ0011")), QStringLiteral("AAAABBBBZ"));
    EXPECT_EQ(guardada(QStringLiteral("ZZ0012")), QStringLiteral("CCCCFFFF"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_TRUE(finales.isEmpty());
}

// Tests written with TEST_P need an instantiation that supplies their parameter, here the engine.
TMOX_MOTORES_DE_PRUEBA(GrabacionFilasEnBase);

} // namespace
