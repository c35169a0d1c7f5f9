// The table editors on two workstations at once, on each engine: each opens the same entry in
// its window, changes another field (or the same one, or deletes it), both save, the second
// workstation first. Both changes stay, or the first workstation's save is refused with the
// message that names the entry; never one change silently undone.

#include "ClsDescripciones.h"
#include "CodigosComprobante.h"
#include "ComboMultiColumna.h"
#include "DatanetFondos.h"
#include "DefinicionesOtros.h"
#include "DescripcionesArticulos.h"
#include "DosPuestos.h"
#include "EditoresDePrueba.h"
#include "FRMImpuestos.h"
#include "FRMOtros.h"
#include "FRMProvincias.h"
#include "FRMValores.h"
#include "OtrasTablas.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

using TablasCodificadas::Valor;
using TablasCodificadas::ValorNumero;
using TablasCodificadas::ValorTexto;

// A field of a window and the value one workstation gives it.
struct Cambio
{
    // The name by which the window finds the control. Only the pointer is kept, and the closures
    // of a case copy it and use it later, so it has to point to a literal.
    const char *campo;
    // Left as {} for the workstation that deletes: its value is then neither written nor compared.
    Valor valor;
    // Only otros() passes it on; editor() looks the field up by name alone.
    int indice = -1; // of a field repeated in the window
};

// Both halves must agree, the text without the blanks at its ends and the number exactly, so a
// text value and a numeric one can go through the same check.
bool mismoValor(const Valor &a, const Valor &b)
{
    return a.texto.trimmed() == b.texto.trimmed() && a.numero == b.numero;
}

// The builders below only describe cases. Each returns a name, a function that opens the entry and
// gives back its change and its save as two separate steps, and a function that reads the entry
// again and says whether the change of workstation `cual` (0 the first, 1 the second) is stored.
// Windows are shared by the two steps through shared_ptr, so they live as long as the edition
// does.
class DosPuestosTablas : public EditoresDePrueba
{
protected:
    // Seeds one entry for each kind of case. Every seeded value differs from the ones the cases
    // write, so a match afterwards can only come from a save.
    void SetUp() override
    {
        EditoresDePrueba::SetUp();
        // A skip or a fatal failure inside the base SetUp returns only from that function, so it
        // has to be asked for here before any row is written.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The auxiliary fields are the supervisor's.
        PerfilUsuario = QStringLiteral("SUPER");
        // Two rows make the transport that the cases open as 012: SI071012 with its name and
        // SI0710121 with its address. The delete case looks for the second to see whether the
        // whole entry went.
        fila(QStringLiteral("SI071012"), QStringLiteral("Flete"));
        fila(QStringLiteral("SI0710121"), QStringLiteral("Calle 1"));
        fila(QStringLiteral("SI351001"), QStringLiteral("Banco Uno"));
        // The dots are part of the key and stand where a code of the bank has its digits, as 012
        // does in the next row. The reads further down must spell them the same way.
        fila(QStringLiteral("SI791007....."), QStringLiteral("Banco Siete"));
        fila(QStringLiteral("SI791007012"), QStringLiteral("05"));
        // Descriptions have their own table, so fila() does not serve here. Article, type and
        // customer are the key that descripcion() reads back.
        ejecuto(QStringLiteral("INSERT INTO DESCRIPCIONES (ARTICULO,TIPO,CLIPROV,NUMERO,"
                               "DESCRIPCION) VALUES ('A-10','C','0000007','N-1','Tornillo')"));
        // Needed before the tax window opens, since its combo is set to this regime, 001.
        fila(QStringLiteral("SI521001"), QStringLiteral("Regimen general"));
        {
            // This entry is made by the window itself, so its rows are laid out as the editor
            // writes them. The block destroys the window before any case opens its own.
            FRMImpuestos v;
            v.SeleccionoTab(6);
            v.PongoValor(QStringLiteral("TXTAlicIVA0"), ValorNumero(100));
            v.PongoValor(QStringLiteral("TXTAlicIVA1"), ValorNumero(200));
            v.Control<ComboMultiColumna>(QStringLiteral("COMRegimen3"))
                ->setValor(QStringLiteral("001"));
            // Acepto() says only yes or no; the messages it showed are printed to tell why a save
            // was refused.
            ASSERT_TRUE(v.Acepto()) << textosMostrados().join(QLatin1Char('|')).toStdString();
        }
        DefinicionesOtros::Estadistica e;
        e.titulo = QStringLiteral("Por cliente");
        // Field 0 and level 0 are the ones the statistic cases retitle, both with index 0.
        e.campos[0] = {QStringLiteral("D"), QStringLiteral("Total")};
        e.niveles[0] = {2, QStringLiteral("Zona")};
        ASSERT_TRUE(DefinicionesOtros::GraboEstadistica(e, QStringLiteral("Estadísticas")));
        DefinicionesOtros::Grupo g;
        // The list shows this code as " 1", with a blank in front, and the cases must give it that
        // way because elijo() compares from the first character.
        g.codigo = QStringLiteral("1");
        g.descripcion = QStringLiteral("Vencimientos");
        // Columns 0 and 1 are filled and 2 stays empty: one case fills the empty one while the
        // description changes, another has both workstations rewrite column 1.
        g.columnas[0] = {QStringLiteral("30"), QStringLiteral("A 30 dias")};
        g.columnas[1] = {QStringLiteral("60"), QStringLiteral("A 60 dias")};
        ASSERT_TRUE(DefinicionesOtros::GraboGrupo(QStringLiteral("SI221"), g,
                                                  QStringLiteral("Proyección")));
        // The array is value-initialised, so the two auxiliary fields not set here are stored
        // empty. Each workstation later renames a different one of the first two.
        std::array<DefinicionesOtros::CampoAuxiliar, 4> campos{};
        campos[0] = {QStringLiteral("Color"), QStringLiteral("A"), 10, 0, {}};
        campos[1] = {QStringLiteral("Peso"), QStringLiteral("N"), 6, 2, {}};
        ASSERT_TRUE(DefinicionesOtros::GraboCamposAuxiliares(QStringLiteral("A"), campos,
                                                             QStringLiteral("Campos")));
        bool insertada = false;
        // The code is given as 1 but listed as 0001 and stored under SI2610001, which is how the
        // branch case refers to it.
        ASSERT_TRUE(OtrasTablas::GraboSucursal({QStringLiteral("1"), QStringLiteral("Central")},
                                               QStringLiteral("Sucursales"), insertada));
        // The dialogs of the seeding must not be taken for those of the first case.
        dialogos.olvido();
    }

    // Makes the list line that begins so the current one, as a click does.
    static void elijo(QListWidget &lista, const QString &inicio)
    {
        // Qt signals a change of row only when it really changes. Clearing it first makes the
        // window load the entry even if that line was already the current one.
        lista.setCurrentRow(-1);
        for (int i = 0; i < lista.count(); ++i)
            if (lista.item(i)->text().startsWith(inicio)) {
                // The first match wins, and an empty `inicio` would match the first line of the
                // list.
                lista.setCurrentRow(i);
                return;
            }
        // Not fatal: the case goes on with no line chosen, and the failure stays recorded.
        ADD_FAILURE() << "no line begins with " << inicio.toStdString();
    }

    // The delete's question answered Yes and the offer to read again No, in place of the
    // answer the case prepared for a save.
    void confirmoEliminacion()
    {
        // The order matters. An answer left in the queue would be taken by the delete's question,
        // and the Yes would then go to the offer to read again.
        dialogos.sinRespuestas();
        dialogos.respondo(Dialogos::Respuesta::Si);
        dialogos.respondo(Dialogos::Respuesta::No);
    }

    // A workstation's save in its window, or the first workstation's delete when the case
    // deletes.
    template <class Ventana>
    std::function<bool()> guardo(std::shared_ptr<Ventana> v, std::shared_ptr<bool> borra)
    {
        // `borra` is shared with the step that makes the change, which runs after this closure is
        // built. That is why it is a pointer read at the moment of saving and not a bool copied
        // here.
        return [this, v, borra] {
            if (!*borra)
                return v->Acepto();
            // Prepared just before the delete, so that no other dialog uses up the answers.
            confirmoEliminacion();
            return v->Elimino();
        };
    }

    // An entry of a master-table editor: the window on the tab, the list line that begins with
    // `linea` clicked (a family without a list shows its entry as it opens). Each workstation
    // makes its change and saves; `borra` makes the first workstation's save a delete, and
    // `borrada` the key whose row is then gone.
    template <class Ventana>
    DosPuestos::Caso editor(const char *nombre, int tab, const char *linea, Cambio mio, Cambio suyo,
                            const char *borrada = nullptr)
    {
        // Indexed by `cual`: 0 is `mio`, 1 is `suyo`. The closures take a copy because they run
        // after this function has returned.
        const std::array<Cambio, 2> cambios{mio, suyo};
        // Each call builds a new window that reads the entry from the tables. The same function
        // therefore serves to open an edition and to check afterwards what was stored.
        const auto abro = [tab, linea] {
            auto v = std::make_shared<Ventana>();
            v->SeleccionoTab(tab);
            // The monotributistas cases pass "" because their tab has no list to click.
            if (*linea != 0)
                elijo(*v->Lista(), QString::fromLatin1(linea));
            return v;
        };
        return {
            nombre,
            [this, abro, cambios, borrada] {
                // The entry is read here, before the change and the save are handed back, so the
                // window of one workstation can still hold the old values when the other saves.
                auto v = abro();
                auto borra = std::make_shared<bool>(false);
                return DosPuestos::Edicion{[v, cambios, borrada, borra](int cual) {
                                               *borra = cual == 0 && borrada != nullptr;
                                               // Only the first workstation can delete, and only if
                                               // the case names a key. Its change step just raises
                                               // the flag, and guardo() does the work.
                                               if (!*borra)
                                                   v->PongoValor(
                                                       QString::fromLatin1(cambios[cual].campo),
                                                       cambios[cual].valor);
                                           },
                                           guardo(v, borra)};
            },
            [abro, cambios, borrada](int cual) {
                // For a delete, having the change means the row no longer exists, and a missing
                // row reads as empty text.
                if (cual == 0 && borrada != nullptr)
                    return RutinasPemrin::LeoFuncionTablas(QString::fromLatin1(borrada)).isEmpty();
                // The value comes from a newly opened window, never from the edited one, which
                // would show what was typed even if its save had been refused.
                return mismoValor(abro()->ValorDe(QString::fromLatin1(cambios[cual].campo)),
                                  cambios[cual].valor);
            }};
    }

    // An entry of the other company tables window, likewise.
    DosPuestos::Caso otros(const char *nombre, FRMOtros::Tab tab, const char *linea, Cambio mio,
                           Cambio suyo, const char *borrada = nullptr)
    {
        // Same scheme as editor(), but the fields are reached as line edits, by name and position.
        const std::array<Cambio, 2> cambios{mio, suyo};
        const auto abro = [tab, linea] {
            auto v = std::make_shared<FRMOtros>();
            v->SSIndexTab1()->setCurrentIndex(tab);
            // A list line is always chosen here, so `linea` cannot be left empty to mean none as
            // in editor().
            elijo(*v->LSTDatos(), QString::fromLatin1(linea));
            return v;
        };
        // Repeated fields share a name and are told apart by position from 0: TXTColumnaTit with 2
        // is the third column. The window owns the control returned.
        const auto campo = [](FRMOtros &v, const Cambio &c) {
            return v.Control<QLineEdit>(QString::fromLatin1(c.campo), c.indice);
        };
        return {
            nombre,
            [this, abro, cambios, borrada, campo] {
                auto v = abro();
                auto borra = std::make_shared<bool>(false);
                return DosPuestos::Edicion{
                    [v, cambios, borrada, campo, borra](int cual) {
                        *borra = cual == 0 && borrada != nullptr;
                        // Only the text half is written, so the cases of this window have to build
                        // their values with ValorTexto.
                        if (!*borra)
                            campo(*v, cambios[cual])->setText(cambios[cual].valor.texto);
                    },
                    guardo(v, borra)};
            },
            [abro, cambios, borrada, campo](int cual) {
                if (cual == 0 && borrada != nullptr)
                    return RutinasPemrin::LeoFuncionTablas(QString::fromLatin1(borrada)).isEmpty();
                // The window from abro() is a temporary that lives until the end of this
                // statement. Keeping the control for a later statement would leave a dangling
                // pointer.
                return campo(*abro(), cambios[cual])->text().trimmed() == cambios[cual].valor.texto;
            }};
    }

    // A customer's number and description of an article, as its window reads and saves it:
    // `numero` or the description is each workstation's change.
    static DosPuestos::Caso descripcion(const char *nombre, std::array<bool, 2> numero,
                                        std::array<const char *, 2> valores)
    {
        // Reads the description afresh on every call: once for each edition and again for each
        // check.
        const auto leo = [] {
            auto d = std::make_shared<ClsDescripciones>();
            d->setConexionActiva(*ConexionGestion);
            // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda has to
            // return one.
            EXPECT_TRUE(
                d->Leer(QStringLiteral("A-10"), QStringLiteral("C"), QStringLiteral("0000007")));
            return d;
        };
        return {nombre,
                [leo, numero, valores] {
                    // Read when the case opens, so the object carries the values of that moment
                    // until its own save.
                    auto d = leo();
                    return DosPuestos::Edicion{
                        [d, numero, valores](int cual) {
                            const QString v = QString::fromLatin1(valores[cual]);
                            // With {true, false} the first workstation writes the number N-2 and
                            // the second the description, and both can stay. With {false, false}
                            // they compete for the description.
                            if (numero[cual])
                                d->setNUMERO(v);
                            else
                                d->setDescripcion(v);
                        },
                        [d] { return bool(DescripcionesArticulos::Grabo(*d, false)); }};
                },
                [leo, numero, valores](int cual) {
                    auto d = leo();
                    return (numero[cual] ? d->NUMERO() : d->Descripcion()) ==
                           QString::fromLatin1(valores[cual]);
                }};
    }

    // The Datanet bank 007 or its code 012 as the funds window shows them: each workstation
    // gives it its statement text (the description of the bank, the statement code of the
    // code), or the first deletes it.
    DosPuestos::Caso datanet(const char *nombre, bool codigo, bool borra, const char *mio,
                             const char *suyo)
    {
        // Used only by the check, which reads the row directly; the window reaches the entry
        // through its own controls.
        const QString clave =
            codigo ? QStringLiteral("SI791007012") : QStringLiteral("SI791007.....");
        const std::array<QString, 2> valores{QString::fromLatin1(mio), QString::fromLatin1(suyo)};
        return {nombre,
                [this, codigo, borra, valores] {
                    auto v = std::make_shared<FRMValores>();
                    v->SeleccionoTab(8);
                    DatanetFondos &d = *v->Datanet();
                    // Nothing here chooses the bank: the case relies on the tab showing 007 as it
                    // opens, and would otherwise edit another one.
                    EXPECT_EQ(d.TXTDNCodigo()->text(), QStringLiteral("007"));
                    // The code's fields are on the second inner tab; for the bank itself the first
                    // one stays in front.
                    if (codigo)
                        d.TABDatos()->setCurrentIndex(1);
                    auto elimina = std::make_shared<bool>(false);
                    return DosPuestos::Edicion{
                        [v, codigo, borra, valores, elimina](int cual) {
                            *elimina = cual == 0 && borra;
                            // A delete types nothing, so the empty text these cases give the first
                            // workstation is never used.
                            if (*elimina)
                                return;
                            // Asked of the window again: the reference above is local to the
                            // opening function and is gone when this runs.
                            DatanetFondos &d = *v->Datanet();
                            (codigo ? d.TXTDNExtracto() : d.TXTDNDesc())->setText(valores[cual]);
                        },
                        guardo(v, elimina)};
                },
                [clave, borra, valores](int cual) {
                    // An empty row means deleted. Otherwise the stored text must be this
                    // workstation's, blanks at the ends aside.
                    const QString f = RutinasPemrin::LeoFuncionTablas(clave);
                    if (cual == 0 && borra)
                        return f.isEmpty();
                    return f.trimmed() == valores[cual];
                }};
    }

    // A Datanet bank the window did not show, typed by both workstations: the first to save
    // makes it, and the other meets that row.
    DosPuestos::Caso datanetNuevo(const char *nombre)
    {
        // Two texts for the same new bank, so at most one of them can end up in its row.
        const std::array<QString, 2> valores{QStringLiteral("Banco Ocho"),
                                             QStringLiteral("Banco 8 SA")};
        return {
            nombre,
            [this, valores] {
                auto v = std::make_shared<FRMValores>();
                v->SeleccionoTab(8);
                // Never set to true, so guardo() always takes the path of Acepto().
                auto elimina = std::make_shared<bool>(false);
                return DosPuestos::Edicion{[v, valores](int cual) {
                                               DatanetFondos &d = *v->Datanet();
                                               // SetUp leaves no bank 008, so neither window has
                                               // read a row for it when its user types the code.
                                               d.TXTDNCodigo()->setText(QStringLiteral("008"));
                                               d.TXTDNDesc()->setText(valores[cual]);
                                           },
                                           guardo(v, elimina)};
            },
            [valores](int cual) {
                // The bank's row is its code followed by the same five dots as the seeded 007.
                return RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI791008.....")).trimmed() ==
                       valores[cual];
            }};
    }
};

TEST_P(DosPuestosTablas, NoWorkstationsChangeOfAnEntryIsLostInAnyTableEditor)
{
    // A second connection to the same database, opened once and kept for all the cases. Without it
    // there is no other workstation, so a failure ends the test.
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    // Whether both changes must stay (they touch different fields): else the first
    // workstation's save is refused.
    constexpr bool kAmbos = true, kUno = false;
    // Building this list opens no window; that happens when a case is run. In a delete case the
    // first change has a field but no value, and the key at the end is the row that must go. For
    // the transport, a stored delete means SI0710121 is missing, and the second workstation's
    // change means its address reads Calle 3. Both cannot hold, hence kUno.
    const std::pair<DosPuestos::Caso, bool> casos[] = {
        {editor<FRMProvincias>("transporte: nombre y direccion", 1, "012",
                               {"TXTDescTransporte", ValorTexto(QStringLiteral("Flete Rapido"))},
                               {"TXTDirTransporte", ValorTexto(QStringLiteral("Calle 2"))}),
         kAmbos},
        {editor<FRMProvincias>("transporte: el mismo nombre", 1, "012",
                               {"TXTDescTransporte", ValorTexto(QStringLiteral("Flete Mio"))},
                               {"TXTDescTransporte", ValorTexto(QStringLiteral("Flete Suyo"))}),
         kUno},
        {editor<FRMProvincias>("transporte borrado y cambiado", 1, "012", {"TXTDescTransporte", {}},
                               {"TXTDirTransporte", ValorTexto(QStringLiteral("Calle 3"))},
                               "SI0710121"),
         kUno},
        {editor<FRMValores>("banco: nombre y cuit", 0, "001",
                            {"TXTDescBanco", ValorTexto(QStringLiteral("Banco Primero"))},
                            {"TXTCUIT", ValorTexto(QStringLiteral("20123456786"))}),
         kAmbos},
        {editor<FRMImpuestos>("monotributistas: los dos minimos", 6, "",
                              {"TXTAlicIVA0", ValorNumero(1000)},
                              {"TXTAlicIVA1", ValorNumero(2000)}),
         kAmbos},
        {editor<FRMImpuestos>("monotributistas: el mismo minimo", 6, "",
                              {"TXTAlicIVA0", ValorNumero(3000)},
                              {"TXTAlicIVA0", ValorNumero(4000)}),
         kUno},
        {otros("estadistica: su titulo y el de un campo", FRMOtros::Estadisticas, "VMA",
               {"TXTTitulo", ValorTexto(QStringLiteral("Por zona"))},
               {"TXTTitCampo", ValorTexto(QStringLiteral("Importe")), 0}),
         kAmbos},
        {otros("estadistica: el mismo titulo", FRMOtros::Estadisticas, "VMA",
               {"TXTTitulo", ValorTexto(QStringLiteral("Mio"))},
               {"TXTTitulo", ValorTexto(QStringLiteral("Suyo"))}),
         kUno},
        {otros("estadistica borrada y cambiada", FRMOtros::Estadisticas, "VMA", {"TXTTitulo", {}},
               {"TXTTituloNivel", ValorTexto(QStringLiteral("Region")), 0}, "SI301VMA2"),
         kUno},
        {otros("grupo: su descripcion y una columna", FRMOtros::Proyeccion, " 1",
               {"TXTDescripcionProy", ValorTexto(QStringLiteral("Cobranzas"))},
               {"TXTColumnaTit", ValorTexto(QStringLiteral("A 90 dias")), 2}),
         kAmbos},
        {otros("grupo: la misma columna", FRMOtros::Proyeccion, " 1",
               {"TXTColumnaTit", ValorTexto(QStringLiteral("Mia")), 1},
               {"TXTColumnaTit", ValorTexto(QStringLiteral("Suya")), 1}),
         kUno},
        {otros("campos auxiliares: dos leyendas", FRMOtros::Auxiliares, "A",
               {"TXTLeyenda", ValorTexto(QStringLiteral("Tono")), 0},
               {"TXTLeyenda", ValorTexto(QStringLiteral("Masa")), 1}),
         kAmbos},
        {otros("campos auxiliares borrados y cambiados", FRMOtros::Auxiliares, "A",
               {"TXTLeyenda", {}}, {"TXTLeyenda", ValorTexto(QStringLiteral("Gramos")), 1},
               "SI511A02"),
         kUno},
        {otros("sucursal borrada y cambiada", FRMOtros::Sucursales, "0001", {"TXTDescripcion", {}},
               {"TXTDescripcion", ValorTexto(QStringLiteral("Casa Central"))}, "SI2610001"),
         kUno},
        {descripcion("descripcion de cliente: numero y descripcion", {true, false},
                     {"N-2", "Tornillo largo"}),
         kAmbos},
        {descripcion("descripcion de cliente: la misma descripcion", {false, false},
                     {"Tornillo mio", "Tornillo suyo"}),
         kUno},
        {datanet("codigo de datanet: el mismo extracto", true, false, "11", "22"), kUno},
        {datanet("codigo de datanet borrado y cambiado", true, true, "", "33"), kUno},
        {datanet("banco de datanet: la misma descripcion", false, false, "Banco 7",
                 "Banco Siete SA"),
         kUno},
        {datanet("banco de datanet borrado y cambiado", false, true, "", "Banco Siete SRL"), kUno},
        {datanetNuevo("banco de datanet nuevo en los dos puestos"), kUno},
    };
    // The cases run in order on the same data. Those that delete an entry come after the others
    // that use it, and a new case should keep to that.
    for (const auto &[caso, ambos] : casos) {
        DosPuestos::Pruebo(caso, otro, dialogos);
        // Names the case in a failure of the check below.
        SCOPED_TRACE(caso.nombre);
        // For kUno the check passes when at least one of the two changes is not stored. Where both
        // write the same field with different values, they could never both be there.
        EXPECT_EQ(caso.tiene(0) && caso.tiene(1), ambos);
    }
    // Looked at once, after the loop, so an entry left in `finales` by whichever case fails the
    // test.
    EXPECT_TRUE(finales.isEmpty());
}

// A TEST_P runs nothing until it is instantiated; this does it with the test engines.
TMOX_MOTORES_DE_PRUEBA(DosPuestosTablas);

} // namespace
