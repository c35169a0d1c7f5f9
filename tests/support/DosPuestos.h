#pragma once

#include "DialogosDePrueba.h"
#include "OtroPuesto.h"

#include <gtest/gtest.h>

#include <functional>

// Two workstations edit one record at once, each as its window does: both open it, each makes
// its own change (another field, or another child row), the second workstation saves, then the
// first. Either both changes are in the database, or the first workstation's save is refused
// with the message that names the record and writes nothing; never one change silently undone.
namespace DosPuestos {

// One opening of the record: its change (0 the first workstation's, 1 the second's) and its
// save, true when saved.
struct Edicion
{
    std::function<void(int)> cambio;
    std::function<bool()> grabo;
};

struct Caso
{
    const char *nombre;
    // Opens the record on the company connection of the moment, as its window does.
    std::function<Edicion()> abro;
    // Whether the database holds the change of the workstation given.
    std::function<bool(int)> tiene;
};

inline void Pruebo(const Caso &caso, OtroPuesto &otro, DialogosDePrueba &dialogos)
{
    SCOPED_TRACE(caso.nombre);
    const Edicion mia = caso.abro();
    Edicion suya;
    otro.actuo([&] { suya = caso.abro(); });
    mia.cambio(0);
    suya.cambio(1);
    bool suyaGrabada = false;
    otro.actuo([&] { suyaGrabada = suya.grabo(); });
    ASSERT_TRUE(suyaGrabada);
    ASSERT_TRUE(caso.tiene(1));
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::No);
    const bool miaGrabada = mia.grabo();
    // A save that asked nothing leaves the answer for no later question.
    dialogos.sinRespuestas();
    if (miaGrabada) {
        EXPECT_TRUE(caso.tiene(0)) << "the first workstation's change was not written";
        EXPECT_TRUE(caso.tiene(1)) << "the second workstation's change was undone";
        return;
    }
    EXPECT_FALSE(caso.tiene(0));
    EXPECT_TRUE(caso.tiene(1));
    bool avisado = false;
    for (const Dialogos::Mensaje &m : dialogos.mostrados())
        avisado = avisado || m.texto.startsWith(QStringLiteral("Otro puesto modificó "));
    EXPECT_TRUE(avisado) << "refused without the message";
}

} // namespace DosPuestos
