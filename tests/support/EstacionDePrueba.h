#pragma once

#include "EmpresaDePrueba.h"

#include <QTemporaryDir>

#include <initializer_list>
#include <utility>

// A company open at a workstation of its own: the workstation's settings and temporary folder
// in a folder of the test, the company "Ferreteria" with the test database's folder, and the
// logical printers the test defines in the company's coded table.
class EstacionDePrueba : public EmpresaDePrueba
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A row of a printer's definition: the texts at their 1-based positions in FUNCION.
    void defino(const QString &codigo, int digito,
                std::initializer_list<std::pair<int, QString>> campos);
    // A direct printer "01" of 72 lines that fills its last page, with its control codes.
    void definoMatricial();

    QTemporaryDir m_dir;

private:
    QString m_tmpdir;
};
