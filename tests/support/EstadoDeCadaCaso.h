#pragma once

#include <functional>
#include <utility>

// What a test program keeps from one case to the next: the program's shared values that cases
// set (the open company and its settings, the user, the texts windows hand each other, the
// window registry, the environment). Each guard notes its state as a case begins and answers
// how to put it back; the test programs' main function runs every guard around every case, so
// that whatever a case or its fixture leaves set is back as it was when the case ends, run in
// any order and in one process. State that a fixture prepares for its whole suite
// (SetUpTestSuite) or that the program sets before the first case is what each case starts
// from.
//
// The guards of the database layer and of the environment are this library's own; a support
// file of a higher layer (EstadoDeLaEmpresa.cpp, EstadoDeLasVentanas.cpp) adds those of its
// layer's values to every program that links that layer.
namespace EstadoDeCadaCaso {

// Puts back what a guard noted.
using Reposicion = std::function<void()>;
// Notes the state it keeps and answers how to put it back.
using Guarda = std::function<Reposicion()>;

// Adds a guard; a support file adds its own while the program starts, before any case runs.
// Answers true, for a static initialiser to hold.
bool Agrego(Guarda guarda);

// Every guard's state noted as a case begins, and put back (the last added first) as it ends.
void Anoto();
void Repongo();

// A guard of a value that copies: its value put back as it was.
template <typename T> Guarda DeValor(T &valor)
{
    return [&valor]() -> Reposicion { return [&valor, copia = valor] { valor = copia; }; };
}

// A guard of a value that an accessor returns by reference (a function's static).
template <typename F> Guarda DeAcceso(F acceso)
{
    return [acceso]() -> Reposicion { return [acceso, copia = acceso()] { acceso() = copia; }; };
}

} // namespace EstadoDeCadaCaso
