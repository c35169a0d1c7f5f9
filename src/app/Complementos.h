#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The outside programs a company registers for its users to start from the main window: rows
// of the coded table holding a caption and a command line.
namespace ConstantesInicio {

struct Complemento
{
    QString caption;
    QString comando; // empty for a separator
    bool separador() const { return caption == QLatin1String("-"); }
};

// The add-on table, entry i being item i of the add-on menu (from index 0).
extern QList<Complemento> TablaComplementos;

// Rebuilds the table from the company's rows: at most 25 commands, separators not counted.
void CargoComplementos();

// The program and its arguments for a command line, the placeholders replaced in each part
// (the command is split first, so nothing a name holds can add arguments or change the
// program): "%A%" the workstation's Access setting, "%P%" the company folder, "%Q%" the
// program's folder, "%N%" "/" and the company, "%U%" "/" and the user.
QStringList ArmoComando(const QString &comando);

// Starts entry i's command without waiting; a program that cannot start is reported.
void EjecutoComplemento(int indice);

} // namespace ConstantesInicio
