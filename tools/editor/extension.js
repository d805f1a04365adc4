// The Velmora Script extension: a task that runs velmora-script check over the scripts, its
// findings read into the Problems list by the "velmora-script" problem matcher, run again on
// every save of a script when checkOnSave is set.
const vscode = require('vscode');
const path = require('path');

const kTaskType = 'velmora-script';

// The check task of a workspace folder, with the settings as they stand now.
function checkTask(folder) {
  const settings = vscode.workspace.getConfiguration('velmoraScript', folder.uri);
  const checker = settings.get('checker');
  // A path with a folder in it is taken from the workspace; a bare name is looked up on PATH.
  const program = checker.includes('/') ? path.join(folder.uri.fsPath, checker) : checker;
  const args = ['check', settings.get('scriptFolder'), '--data', settings.get('dataFolder')];
  const task = new vscode.Task(
    { type: kTaskType, folder: settings.get('scriptFolder') },
    folder,
    'check',
    'velmora-script',
    new vscode.ProcessExecution(program, args, { cwd: folder.uri.fsPath }),
    ['$velmora-script']);
  task.presentationOptions = { reveal: vscode.TaskRevealKind.Silent, clear: true };
  return task;
}

function activate(context) {
  context.subscriptions.push(vscode.tasks.registerTaskProvider(kTaskType, {
    provideTasks: () => (vscode.workspace.workspaceFolders || []).map(checkTask),
    resolveTask: (task) => {
      const folder = task.scope && task.scope.uri ? task.scope : (vscode.workspace.workspaceFolders || [])[0];
      return folder ? checkTask(folder) : undefined;
    },
  }));
  context.subscriptions.push(vscode.workspace.onDidSaveTextDocument((document) => {
    if (document.languageId !== 'velmora-script') return;
    const folder = vscode.workspace.getWorkspaceFolder(document.uri);
    if (!folder || !vscode.workspace.getConfiguration('velmoraScript', folder.uri).get('checkOnSave')) return;
    vscode.tasks.executeTask(checkTask(folder));
  }));
}

function deactivate() {}

module.exports = { activate, deactivate };
