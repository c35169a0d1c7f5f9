#pragma once

#include <QString>

// Where a test finds the files of the checkout (fixtures, scripts) and the helper programs built
// for it. Found at run time, and the checkout's path written in one small file of the build
// alone, so that no test object carries that path and the compiler cache hands the objects of one
// checkout to any other.
namespace RutasDePrueba {

// A file or folder of the checkout, named from its root ("tests/ui/servidor_smtp.py").
QString DelArbol(const QString &relativa);

// A file or folder of the tests' fixtures ("planillas/", "empresa/Tmo7Pas.dat").
QString Fixture(const QString &relativa);

// A helper program built in the same folder as the running test program.
QString ProgramaVecino(const QString &nombre);

} // namespace RutasDePrueba
