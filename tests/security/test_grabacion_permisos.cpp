// Accepting the user maintenance, on SQLite and on PostgreSQL: the users file and the lock and
// restriction rows of the users deleted or changed, written together or not at all.

#include "ArchivoUsuarios.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "DosPuestos.h"
#include "EmpresaDePrueba.h"
#include "GrabacionPermisos.h"
#include "Recordset.h"
#include "TablasFilas.h"

#include <QDir>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

using MantenimientoUsuarios::EstadoUsuarios;

// Stands for a user maintenance window that has just read its data: three users in the file, their
// rows in TABLAS, and the same data in estado. Each test edits estado, saves it with GrabaPermisos
// and compares file and rows with what was there before. VENTA and VENTAS are chosen because one
// name begins with the other, so a delete by unpadded name would take the rows of both.
class GrabacionPermisos : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        carpeta = base->carpeta();
        // Has to come before the loop further down, which builds the lock keys from the entries of
        // this table.
        tabla.CargaOpciones({});
        QList<ArchivoUsuarios::Usuario> usuarios;
        // The order fixes the positions that the tests use directly: 0 is VENTA, 1 is VENTAS, 2 is
        // JEFE.
        for (const char *n : {"VENTA", "VENTAS", "JEFE"}) {
            ArchivoUsuarios::Usuario u;
            u.Nombre = QString::fromLatin1(n);
            u.NombreCompleto = u.Nombre.toLower();
            usuarios << u;
        }
        ASSERT_TRUE(ArchivoUsuarios::GraboArchivo(carpeta, {}, usuarios, QStringLiteral("U")));
        // A lock key is the prefix, the user name padded to eight characters and the form.
        // "SI051VENTA   AR" has three blanks after VENTA, and the same key for VENTAS has two.
        for (const char *clave : {"SI051VENTA   AR", "SI051VENTAS  AR", "SI051VENTA   CL"})
            fila(QString::fromLatin1(clave), QStringLiteral("NS"));
        // A restriction key has the same padded name, then a letter C, S or D and the code: two
        // characters after C and D, four after S. These rows carry no FUNCION; the key itself is
        // the information.
        for (const char *clave : {"SI631VENTA   D01", "SI631VENTA   C05", "SI631VENTAS  D01",
                                  "SI631VENTAS  S0001", "SI631JEFE    D02"})
            fila(QString::fromLatin1(clave), {});
        ASSERT_TRUE(ArchivoUsuarios::Leo(carpeta, estado.cabecera, usuarios, QStringLiteral("U")));
        for (const ArchivoUsuarios::Usuario &u : std::as_const(usuarios)) {
            // One lock string per entry of the table, at the same index, and empty where the user
            // has no row. FUNCION is stored padded with blanks, so it is trimmed to compare as
            // "NS".
            std::array<QString, kEntradasBloqueo> bloqueos;
            for (int e = 0; e < kEntradasBloqueo; ++e)
                bloqueos[e] = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI051") +
                                                              u.Nombre.leftJustified(8) +
                                                              tabla.Entradas()[e].forma)
                                  .trimmed();
            // Users, locks and codes are parallel lists: the index that Indice gives for a name is
            // used in all three.
            estado.Agrego(u, bloqueos, MantenimientoUsuarios::CargoCodigosUsuarios(u.Nombre));
        }
        // The state as it was read, kept beside the one the tests edit. Both copies have to be
        // taken before any edit, because they are what shows which changes were made here and
        // which by another workstation.
        estado.cabeceraLeida = estado.cabecera;
        estado.leidos = estado.usuarios;
        // Taken last, once the rows and the file are complete. Equality with these two is how the
        // tests below show that nothing was written, or that everything was put back.
        antes = filas();
        archivo = ArchivoUsuarios::LeoContenido(carpeta);
    }

    void fila(const QString &clave, const QString &funcion)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"), {clave, funcion}));
    }
    // Every lock and restriction row, key and FUNCION.
    QStringList filas()
    {
        QStringList lista;
        // Locks come first and restrictions after them, and the tests compare ordered lists, so
        // expected rows must be written in that order too.
        for (const char *prefijo : {"SI051", "SI631"}) {
            Recordset rst =
                filasTablas(QString::fromLatin1(prefijo), QStringLiteral("CLAVE, FUNCION"));
            // The trim hides the padding of FUNCION. A lock reads "SI051VENTA   AR=NS", and a
            // restriction, which has no text, ends in the equals sign.
            for (; !rst.Eof(); rst.MoveNext())
                lista << rst.Texto(QStringLiteral("CLAVE")) + u'=' +
                             rst.Texto(QStringLiteral("FUNCION")).trimmed();
        }
        return lista;
    }
    // Reads the names back from the file on disk, not from estado. The read is checked with EXPECT
    // because an ASSERT cannot be used in a function that returns a value.
    QStringList nombresEnArchivo()
    {
        ArchivoUsuarios::Cabecera c;
        QList<ArchivoUsuarios::Usuario> usuarios;
        EXPECT_TRUE(ArchivoUsuarios::Leo(carpeta, c, usuarios, QStringLiteral("U")));
        QStringList nombres;
        for (const ArchivoUsuarios::Usuario &u : std::as_const(usuarios))
            nombres << u.Nombre;
        return nombres;
    }
    // Deletes the user in memory only, until GrabaPermisos is called. The name has to be noted in
    // eliminados, since after Quito nothing else in estado says whose rows must go. Quito also
    // moves the users behind it: VENTAS becomes 0 and JEFE 1, so look positions up again with
    // Indice.
    void eliminoVenta()
    {
        estado.eliminados << QStringLiteral("VENTA");
        estado.Quito(estado.Indice(QStringLiteral("VENTA")));
        estado.cambiado = true;
    }

    QString carpeta;
    TablaBloqueos tabla;
    EstadoUsuarios estado;
    QStringList antes;
    ArchivoUsuarios::Contenido archivo;
};

TEST_P(GrabacionPermisos, EliminarAVentaDejaLasFilasDeVentas)
{
    eliminoVenta();
    ASSERT_TRUE(MantenimientoUsuarios::GrabaPermisos(carpeta, estado, tabla, QStringLiteral("U")));
    // Of the eight rows from SetUp the four of VENTA are gone, two locks and two restrictions.
    // VENTAS keeps its three and JEFE its one.
    EXPECT_EQ(
        filas(),
        (QStringList{QStringLiteral("SI051VENTAS  AR=NS"), QStringLiteral("SI631JEFE    D02="),
                     QStringLiteral("SI631VENTAS  D01="), QStringLiteral("SI631VENTAS  S0001=")}));
    EXPECT_EQ(nombresEnArchivo(), (QStringList{QStringLiteral("VENTAS"), QStringLiteral("JEFE")}));
    // Only a save that went through empties the pending deletions and the changed mark; the
    // failing tests below check that both survive.
    EXPECT_TRUE(estado.eliminados.isEmpty());
    EXPECT_FALSE(estado.cambiado);
}

// A changed user's rows are rewritten from memory: no "S" in a lock string and no code leaves
// no row; new codes and locks are written exactly.
TEST_P(GrabacionPermisos, UnUsuarioCambiadoQuedaConLasFilasQueTieneEnMemoria)
{
    const qsizetype ventas = estado.Indice(QStringLiteral("VENTAS"));
    // Entry 0 is AR, the one lock VENTAS has. With no "S" left in it the row disappears, and the
    // empty codes below take away both restriction rows as well.
    estado.bloqueos[ventas][0] = QStringLiteral("NNNN");
    estado.codigos[ventas] = {};
    // Marks the user so that the save rewrites these rows. VENTA is not marked, and its four rows
    // come through untouched.
    estado.MarcoCambiado(ventas);
    const qsizetype jefe = estado.Indice(QStringLiteral("JEFE"));
    estado.bloqueos[jefe][tabla.IndiceDe(QStringLiteral("FC"))] = QStringLiteral("NNS");
    // The codes are held joined, one string per letter: "05AB" is cut in twos into C05 and CAB,
    // "00010002" in fours into S0001 and S0002. The empty third string leaves no D row, so the D02
    // from SetUp goes.
    estado.codigos[jefe] = {QStringLiteral("05AB"), QStringLiteral("00010002"), QString()};
    estado.MarcoCambiado(jefe);
    ASSERT_TRUE(MantenimientoUsuarios::GrabaPermisos(carpeta, estado, tabla, QStringLiteral("U")));
    EXPECT_EQ(
        filas(),
        (QStringList{QStringLiteral("SI051JEFE    FC=NNS"), QStringLiteral("SI051VENTA   AR=NS"),
                     QStringLiteral("SI051VENTA   CL=NS"), QStringLiteral("SI631JEFE    C05="),
                     QStringLiteral("SI631JEFE    CAB="), QStringLiteral("SI631JEFE    S0001="),
                     QStringLiteral("SI631JEFE    S0002="), QStringLiteral("SI631VENTA   C05="),
                     QStringLiteral("SI631VENTA   D01=")}));
    // filas() trims the text and would not notice a short one. The stored lock must fill all 100
    // characters, here "NNS" and 97 blanks.
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI051JEFE    FC")).size(), 100);
    // Reading the four rows back has to join them into the same strings, with the codes in the
    // same order.
    EXPECT_EQ(MantenimientoUsuarios::CargoCodigosUsuarios(QStringLiteral("JEFE")),
              (MantenimientoUsuarios::CodigosRestringidos{QStringLiteral("05AB"),
                                                          QStringLiteral("00010002"), QString()}));
}

TEST_P(GrabacionPermisos, SinCambiosLasFilasQuedanYElArchivoSeReescribe)
{
    // Nobody was removed, so index 2 is still JEFE. The full name is kept in the file and not in
    // the rows, and the user is not marked as changed, which is why the rows stay as they are.
    estado.usuarios[2].NombreCompleto = QStringLiteral("Jefe de Compras");
    ASSERT_TRUE(MantenimientoUsuarios::GrabaPermisos(carpeta, estado, tabla, QStringLiteral("U")));
    EXPECT_EQ(filas(), antes);
    EXPECT_NE(ArchivoUsuarios::LeoContenido(carpeta), archivo);
}

// The third statement (a restriction delete of VENTA, after its locks and voucher codes) is
// refused: the rows already deleted come back and the file is not written.
TEST_P(GrabacionPermisos, UnaSentenciaRechazadaDejaArchivoYFilasComoEstaban)
{
    eliminoVenta();
    {
        // Makes the third statement fail while it lives. The inner block ends it before the
        // checks, so the rows are read back over the normal connection.
        ConexionQueFalla falla(*ConexionGestion, 3);
        EXPECT_FALSE(
            MantenimientoUsuarios::GrabaPermisos(carpeta, estado, tabla, QStringLiteral("U")));
        // Without this the test could pass because the save failed for some other reason, before
        // the refused statement was reached.
        ASSERT_TRUE(falla.fallo());
    }
    EXPECT_EQ(filas(), antes);
    EXPECT_EQ(ArchivoUsuarios::LeoContenido(carpeta), archivo);
    EXPECT_EQ(estado.eliminados, QStringList{QStringLiteral("VENTA")}) << "the window keeps them";
    // The window still holds its pending work after a failure, so the user can accept again
    // without repeating the deletion.
    EXPECT_TRUE(estado.cambiado);
    EXPECT_FALSE(dialogos.mostrados().isEmpty());
}

// Another workstation wrote the file after this window read it: what it changed stays, and
// only what this window changed is written over it.
TEST_P(GrabacionPermisos, LoQueOtroPuestoGraboDespuesDeLeerloNoSePisa)
{
    // The deletion exists only in estado; the file read next still has VENTA, so JEFE is at index
    // 2 of suyos.
    eliminoVenta();
    QList<ArchivoUsuarios::Usuario> suyos;
    ArchivoUsuarios::Cabecera cabecera;
    ASSERT_TRUE(ArchivoUsuarios::Leo(carpeta, cabecera, suyos, QStringLiteral("U")));
    suyos[2].NombreCompleto = QStringLiteral("Jefe de otro puesto");
    ArchivoUsuarios::Usuario nuevo;
    nuevo.Nombre = QStringLiteral("CAJA");
    suyos << nuevo;
    cabecera.LargoMinimo = 6;
    // Written without touching estado, which goes on holding the users as first read. That is how
    // a save from another workstation looks to this window.
    ASSERT_TRUE(ArchivoUsuarios::GraboArchivo(carpeta, cabecera, suyos, QStringLiteral("U")));
    // Forgotten here so that the check after the save sees only what GrabaPermisos shows: changes
    // that do not collide are merged without a question.
    dialogos.olvido();
    ASSERT_TRUE(MantenimientoUsuarios::GrabaPermisos(carpeta, estado, tabla, QStringLiteral("U")));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    ArchivoUsuarios::Cabecera leida;
    QList<ArchivoUsuarios::Usuario> usuarios;
    ASSERT_TRUE(ArchivoUsuarios::Leo(carpeta, leida, usuarios, QStringLiteral("U")));
    EXPECT_EQ(nombresEnArchivo(), (QStringList{QStringLiteral("VENTAS"), QStringLiteral("JEFE"),
                                               QStringLiteral("CAJA")}));
    // With VENTA gone JEFE has moved to index 1. The new name shows that the copy of JEFE held in
    // this window was not written over the other's.
    EXPECT_EQ(usuarios[1].NombreCompleto, QStringLiteral("Jefe de otro puesto"));
    EXPECT_EQ(leida.LargoMinimo, 6);
    EXPECT_FALSE(filas().contains(QStringLiteral("SI051VENTA   AR=NS")));
}

// What both workstations changed: the second save over the first's is refused with the one
// message, nothing written; asked to read again, it says so.
TEST_P(GrabacionPermisos, UnUsuarioQueOtroPuestoTambienCambioNoSeGraba)
{
    // Each case gives the other workstation's edit, as a function on the header and users it has
    // read, and the words by which the message must name the conflict.
    const struct
    {
        const char *nombre;
        std::function<void(ArchivoUsuarios::Cabecera &, QList<ArchivoUsuarios::Usuario> &)> suyo;
        const char *nombrado;
    } casos[] = {
        {"el mismo usuario", [](auto &, auto &u) { u[2].Email = QStringLiteral("jefe@otro"); },
         "el usuario JEFE"},
        {"el que este puesto elimina",
         [](auto &, auto &u) { u[0].NombreCompleto = QStringLiteral("cambiado"); },
         "el usuario VENTA"},
        {"uno nuevo del mismo nombre",
         [](auto &, auto &u) {
             ArchivoUsuarios::Usuario caja;
             caja.Nombre = QStringLiteral("CAJA");
             caja.Email = QStringLiteral("otra@caja");
             u << caja;
         },
         "el usuario CAJA"},
        {"la misma regla", [](auto &c, auto &) { c.DiasVencimiento = 30; },
         "las reglas y las claves de los administradores"},
    };
    // This window makes four changes at once: VENTA deleted, JEFE with another address, CAJA added
    // and the expiry days set to 45. Each case lets the other side touch just one of them, so the
    // message can name only that one.
    eliminoVenta();
    // Looked up after the deletion, so this is 1 here, while the cases above use index 2 on the
    // other side, whose list still has VENTA.
    const qsizetype jefe = estado.Indice(QStringLiteral("JEFE"));
    estado.usuarios[jefe].Email = QStringLiteral("jefe@aqui");
    ArchivoUsuarios::Usuario caja;
    caja.Nombre = QStringLiteral("CAJA");
    estado.Agrego(caja, {}, {});
    estado.cabecera.DiasVencimiento = 45;
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Puts the original file back for each case. Otherwise the change of the case before would
        // still be there and collide as well.
        ASSERT_TRUE(ArchivoUsuarios::RestauroContenido(carpeta, archivo, QStringLiteral("U")));
        QList<ArchivoUsuarios::Usuario> suyos;
        ArchivoUsuarios::Cabecera cabecera;
        ASSERT_TRUE(ArchivoUsuarios::Leo(carpeta, cabecera, suyos, QStringLiteral("U")));
        caso.suyo(cabecera, suyos);
        ASSERT_TRUE(ArchivoUsuarios::GraboArchivo(carpeta, cabecera, suyos, QStringLiteral("U")));
        // The file as the other workstation left it. A refused save has to leave exactly this, not
        // the contents from SetUp.
        const ArchivoUsuarios::Contenido suyo = ArchivoUsuarios::LeoContenido(carpeta);
        // Both answers go through the same refused save and differ only in releer. The file needs
        // no restoring between them, because the refusal wrote nothing, as the checks in the loop
        // confirm.
        for (const auto respuesta : {Dialogos::Respuesta::No, Dialogos::Respuesta::Si}) {
            dialogos.olvido();
            // The answer has to be set before the call, as GrabaPermisos asks its question while
            // it runs.
            dialogos.respondo(respuesta);
            // Starts as true so that the answer No shows the function really sets it to false.
            bool releer = true;
            EXPECT_FALSE(MantenimientoUsuarios::GrabaPermisos(carpeta, estado, tabla,
                                                              QStringLiteral("U"), &releer));
            EXPECT_EQ(releer, respuesta == Dialogos::Respuesta::Si);
            EXPECT_EQ(ArchivoUsuarios::LeoContenido(carpeta), suyo);
            EXPECT_EQ(filas(), antes);
            EXPECT_EQ(estado.eliminados, QStringList{QStringLiteral("VENTA")});
            ASSERT_EQ(dialogos.mostrados().size(), 1);
            EXPECT_EQ(dialogos.mostrados()[0].texto,
                      QStringLiteral("Otro puesto modificó ") + QString::fromLatin1(caso.nombrado) +
                          QStringLiteral(" mientras lo editaba: no se grabó nada.\n\n¿Desea "
                                         "leerlo de nuevo? Lo que escribió se descarta."));
        }
    }
}

// Two workstations open the users at once, each as the window does, and change a user or a
// rule; the second saves first: both changes stay, or the first's save is refused.
TEST_P(GrabacionPermisos, DosPuestosQueGrabanLosUsuariosALaVezNoPierdenElCambioDelOtro)
{
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    // Reads file and rows the way SetUp does, but into a new state on each call, so that each
    // workstation edits its own copy. The state is shared by pointer because the edit and the save
    // are two separate functions that must work on the same object.
    const auto leo = [this] {
        auto e = std::make_shared<EstadoUsuarios>();
        QList<ArchivoUsuarios::Usuario> usuarios;
        EXPECT_TRUE(ArchivoUsuarios::Leo(carpeta, e->cabecera, usuarios, QStringLiteral("U")));
        e->cabeceraLeida = e->cabecera;
        e->leidos = usuarios;
        for (const ArchivoUsuarios::Usuario &u : std::as_const(usuarios)) {
            std::array<QString, kEntradasBloqueo> bloqueos;
            for (int i = 0; i < kEntradasBloqueo; ++i)
                bloqueos[i] = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI051") +
                                                              u.Nombre.leftJustified(8) +
                                                              tabla.Entradas()[i].forma)
                                  .trimmed();
            e->Agrego(u, bloqueos, MantenimientoUsuarios::CargoCodigosUsuarios(u.Nombre));
            // The rows as they were when read, by user name. SetUp does not keep them; here they
            // are needed because both workstations may change rows of a user whose record in the
            // file stays the same.
            e->filasLeidas.insert(u.Nombre, MantenimientoUsuarios::FilasDe(u.Nombre));
        }
        return e;
    };
    // Reads the file again on every call, so it tells what was really saved. A user who is not
    // there comes back with an empty Nombre, and the deletion case below uses that as its proof.
    const auto usuario = [this](const char *nombre) {
        ArchivoUsuarios::Cabecera c;
        QList<ArchivoUsuarios::Usuario> usuarios;
        EXPECT_TRUE(ArchivoUsuarios::Leo(carpeta, c, usuarios, QStringLiteral("U")));
        for (const ArchivoUsuarios::Usuario &u : std::as_const(usuarios))
            if (u.Nombre == QLatin1String(nombre))
                return std::pair{c, u};
        return std::pair{c, ArchivoUsuarios::Usuario()};
    };
    // Returns a function that reads a fresh state each time it is called, not a finished edit. The
    // change is captured by value because the parameter is gone once edicion returns; what is
    // captured by reference are locals of this test, which outlive the cases.
    const auto edicion = [&](std::function<void(EstadoUsuarios &, int)> cambio) {
        return [&, cambio] {
            auto e = leo();
            return DosPuestos::Edicion{[e, cambio](int puesto) { cambio(*e, puesto); },
                                       [this, e] {
                                           return MantenimientoUsuarios::GrabaPermisos(
                                               carpeta, *e, tabla, QStringLiteral("U"));
                                       }};
        };
    };
    // The value each workstation writes, by its number. The cases hold it by reference, so it must
    // stay in scope until the loops below are done.
    const QString correos[] = {QStringLiteral("mio@a"), QStringLiteral("suyo@b")};
    // Each case has a name, the edit and a check that tells whether the change of workstation p is
    // in the data. A change that was lost and not refused shows up as a failed check.
    const DosPuestos::Caso casos[] = {
        {"cada uno otro usuario", edicion([](EstadoUsuarios &e, int p) {
             e.usuarios[e.Indice(p == 0 ? QStringLiteral("VENTAS") : QStringLiteral("JEFE"))]
                 .Email = p == 0 ? QStringLiteral("mio@a") : QStringLiteral("suyo@b");
         }),
         [&](int p) { return usuario(p == 0 ? "VENTAS" : "JEFE").second.Email == correos[p]; }},
        {"el mismo usuario", edicion([&correos](EstadoUsuarios &e, int p) {
             // Both write the same field with different values, so at most one of the two checks
             // can hold afterwards.
             e.usuarios[e.Indice(QStringLiteral("JEFE"))].Email = correos[p];
         }),
         [&](int p) { return usuario("JEFE").second.Email == correos[p]; }},
        {"una regla y un usuario", edicion([](EstadoUsuarios &e, int p) {
             if (p == 0)
                 e.cabecera.LargoMinimo = 5;
             else
                 e.usuarios[e.Indice(QStringLiteral("VENTA"))].Nivel = QStringLiteral("3");
         }),
         [&](int p) {
             // The rule is in the header and the level in the user's record, so this case looks at
             // both halves of what usuario returns.
             const auto [c, u] = usuario("VENTA");
             return p == 0 ? c.LargoMinimo == 5 : u.Nivel == QLatin1String("3");
         }},
        {"uno elimina y el otro cambia otro usuario", edicion([](EstadoUsuarios &e, int p) {
             // The same three steps as eliminoVenta, which cannot be used here because it works on
             // the fixture's estado and not on the state of this workstation.
             if (p == 0) {
                 e.eliminados << QStringLiteral("VENTA");
                 e.Quito(e.Indice(QStringLiteral("VENTA")));
                 e.cambiado = true;
             } else {
                 e.usuarios[e.Indice(QStringLiteral("JEFE"))].Perfil = QStringLiteral("VENTAS");
             }
         }),
         [&](int p) {
             return p == 0 ? usuario("VENTA").second.Nombre.isEmpty()
                           : usuario("JEFE").second.Perfil == QLatin1String("VENTAS");
         }},
    };
    // A user's restricted codes are rows beside the file: changed by both, the file's record
    // of the user may be the same for both, its rows are not.
    using MantenimientoUsuarios::CodigosRestringidos;
    // Each case's codes differ from what the case before left, so that every change shows.
    const CodigosRestringidos codigos[2][2] = {
        {CodigosRestringidos{QStringLiteral("05"), QString(), QString()},
         CodigosRestringidos{QString(), QStringLiteral("0002"), QStringLiteral("03")}},
        {CodigosRestringidos{QStringLiteral("07"), QString(), QString()},
         CodigosRestringidos{QString(), QStringLiteral("0003"), QStringLiteral("04")}}};
    // k is the case and p the workstation; a and b are the users that 0 and 1 change. The two
    // pointers may be copied because the callers pass string literals, which live as long as the
    // program.
    const auto restrinjo = [&codigos](int k, const char *a, const char *b) {
        return [&codigos, k, a, b](EstadoUsuarios &e, int p) {
            const qsizetype i = e.Indice(QLatin1String(p == 0 ? a : b));
            e.codigos[i] = codigos[k][p];
            // Changing the codes alone would not be enough: the rows of a user are rewritten when
            // the user is marked.
            e.MarcoCambiado(i);
        };
    };
    // From here on this name hides the fixture's filas(), which cannot be called unqualified in
    // the rest of the test. The checks of these cases read the codes from the rows and not from
    // the file.
    const DosPuestos::Caso filas[] = {
        {"los códigos de cada usuario", edicion(restrinjo(0, "VENTAS", "JEFE")),
         [&](int p) {
             return MantenimientoUsuarios::CargoCodigosUsuarios(
                        QLatin1String(p == 0 ? "VENTAS" : "JEFE")) == codigos[0][p];
         }},
        {"los códigos del mismo usuario", edicion(restrinjo(1, "JEFE", "JEFE")),
         [&](int p) {
             return MantenimientoUsuarios::CargoCodigosUsuarios(QStringLiteral("JEFE")) ==
                    codigos[1][p];
         }},
    };
    for (const DosPuestos::Caso &caso : casos) {
        // Only the file is put back, not the rows, so a deletion in one case does not take the
        // user out of the file for the next.
        ASSERT_TRUE(ArchivoUsuarios::RestauroContenido(carpeta, archivo, QStringLiteral("U")));
        DosPuestos::Pruebo(caso, otro, dialogos);
    }
    // The codes left by one case stay for the next. After the first, JEFE may hold "0002" and
    // "03"; the second writes "07" or "0003" and "04", so neither change can be mistaken for what
    // was there.
    for (const DosPuestos::Caso &caso : filas) {
        ASSERT_TRUE(ArchivoUsuarios::RestauroContenido(carpeta, archivo, QStringLiteral("U")));
        DosPuestos::Pruebo(caso, otro, dialogos);
    }
}

TEST_P(GrabacionPermisos, UnArchivoQueNoSePuedeGrabarDevuelveLasFilas)
{
    eliminoVenta();
    // The companion cannot be put in place: a folder stands where it goes. The save reads the
    // pair again before writing anything, and the pair no longer reads.
    ASSERT_TRUE(QFile::remove(ArchivoUsuarios::RutaClaves(carpeta)));
    ASSERT_TRUE(QDir().mkdir(ArchivoUsuarios::RutaClaves(carpeta)));
    dialogos.olvido();
    EXPECT_FALSE(MantenimientoUsuarios::GrabaPermisos(carpeta, estado, tabla, QStringLiteral("U")));
    EXPECT_EQ(filas(), antes);
    // Only the main part is compared. The companion was removed by the test itself, so the whole
    // contents could not be equal to the copy from SetUp.
    EXPECT_EQ(ArchivoUsuarios::LeoContenido(carpeta).datos, archivo.datos);
    EXPECT_EQ(estado.eliminados, QStringList{QStringLiteral("VENTA")});
    // Exactly one message: the failed read is reported once, and the save adds no second one for
    // its own refusal.
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados().last().texto.contains(
        QStringLiteral("está incompleto o dañado.\n\nNo se ha modificado.")));
}

TMOX_MOTORES_DE_PRUEBA(GrabacionPermisos);

} // namespace
